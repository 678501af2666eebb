<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>TForm1</name>
    <message>
        <source>実行</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>一覧表示</source>
        <translation>Show list</translation>
    </message>
    <message>
        <source>タイトルも表示</source>
        <translation>Show titles</translation>
    </message>
    <message>
        <source>対象のファイル</source>
        <translation>Files to list</translation>
    </message>
    <message>
        <source>出力ファイルの名前</source>
        <translation>Output file name</translation>
    </message>
    <message>
        <source>ヨーリー(&amp;B)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>実行(&amp;G)</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>一覧を表示(&amp;B)</source>
        <translation>&amp;Show list</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>解説(&amp;D)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>まだまだ働いています。まっててね。</source>
        <translation>Still working on it. Hang on!</translation>
    </message>
    <message>
        <source>ディレクトリを選んでね。</source>
        <translation>Choose a folder.</translation>
    </message>
    <message>
        <source>がんばって働いています。まっててね。</source>
        <translation>Working hard on it. Hang on!</translation>
    </message>
    <message>
        <source>実行できませんでした。</source>
        <translation>The command could not be carried out.</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>開いたフォルダーのファイルをページにします。Enter キーかダブルクリックで開きます。</source>
        <translation>The page lists the files of the open folder. Open a folder with Enter or a double-click.</translation>
    </message>
    <message>
        <source>ページのファイル</source>
        <translation>Files on the page</translation>
    </message>
    <message>
        <source>最後に作ったページに載せたファイルです。</source>
        <translation>The files on the last page made.</translation>
    </message>
    <message>
        <source>開いたフォルダーのリンクページを作ります。</source>
        <translation>Makes the link page of the open folder.</translation>
    </message>
    <message>
        <source>作ったページを開きます。</source>
        <translation>Opens the page that was made.</translation>
    </message>
    <message>
        <source>HTML ファイルのタイトルもページに載せます。</source>
        <translation>Also puts the titles of HTML files on the page.</translation>
    </message>
    <message>
        <source>ページはツールを起動したときのフォルダーに保存します。</source>
        <translation>The page is saved in the folder the tool was started in.</translation>
    </message>
</context>
<context>
    <name>TVerForm</name>
    <message>
        <source>ヨリヨリヨーリーのバージョン情報</source>
        <translation>About ヨリヨリヨーリー</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>ファイルへのリンクページ作成ツール</source>
        <translation>Link page maker for files</translation>
    </message>
    <message>
        <source>バージョン 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>ご質問・ご感想は掲示板へお気軽にどうぞ。</source>
        <translation>Questions or comments? Visit our forum.</translation>
    </message>
    <message>
        <source>ヨリヨリヨーリーのアイコン</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>ヨリヨリ堂のエンブレム</source>
        <translation>Yoriyori-do emblem</translation>
    </message>
    <message>
        <source>ヨリヨリ堂のバナー</source>
        <translation>Yoriyori-do banner</translation>
    </message>
</context>
<context>
    <name>yoriyori::DirectoryListBox</name>
    <message>
        <source>フォルダーを開けません: %1 (%2)</source>
        <translation>Cannot open folder: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>yoriyori::HelpViewer</name>
    <message>
        <source>ヘルプファイル %1 を開くことができませんでした。</source>
        <translation>The help file %1 could not be opened.</translation>
    </message>
</context>
</TS>
