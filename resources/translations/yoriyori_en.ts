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
</context>
<context>
    <name>yoriyori::HelpViewer</name>
    <message>
        <source>ヘルプファイル %1 を開くことができませんでした。</source>
        <translation>The help file %1 could not be opened.</translation>
    </message>
</context>
</TS>
