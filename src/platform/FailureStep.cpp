/*
 * Turns a failed step into text by using the enum value as an index into a table of words, then
 * joining words and path in the order the language needs. The shorter failedStep looks up the
 * user's language and the active code page at each call and leaves the joining to the longer one.
 */
#include "FailureStep.h"

#include "UnicodeText.h"

#include <iterator>

namespace yoriyori {

namespace {

// In the order of FailureStep.
constexpr FailureStepWords kWords[] {
    {"cannot open", "を開けません"},
    {"cannot open the folder", "をフォルダーとして開けません"},
    {"cannot read", "を読めません"},
    {"cannot read the link", "のリンク先を読めません"},
    {"cannot stat", "の情報を読めません"},
    {"cannot stat the folder of", "のあるフォルダーの情報を読めません"},
    {"cannot create", "を作れません"},
    {"cannot create a file beside", "と同じフォルダーにファイルを作れません"},
    {"cannot name a file beside", "と同じフォルダーのファイルに名前を付けられません"},
    {"cannot write", "に書き込めません"},
    {"cannot give the owner to", "に所有者を設定できません"},
    {"cannot give the group to", "にグループを設定できません"},
    {"cannot set the mode of", "のアクセス権を設定できません"},
    {"cannot flush", "をディスクに書き出せません"},
    {"cannot cut", "を切り詰められません"},
    {"cannot close", "を閉じられません"},
    {"cannot rename onto", "への名前の変更ができません"},
    {"cannot replace", "を置き換えられません"},
    {"replaced while saved:", "はセーブ中に置き換えられました"},
    {"is a folder:", "はフォルダーです"},
    {"not a folder:", "はフォルダーではありません"},
    {"not a file name:", "はファイルの名前ではありません"},
    {"not a regular file:", "は普通のファイルではありません"},
    {"read-only:", "は読み取り専用です"},
    {"a device name:", "はデバイスの名前です"},
    {"too large to write:", "は大きすぎて書き込めません"},
    {"too many links:", "にはリンクが多すぎます"},
    {"a link of another user in a shared sticky folder:",
     "は共有のスティッキーフォルダーにある他のユーザーのリンクです"},
};
// Only the number of rows is checked: two swapped rows still compile and give the wrong words, so
// a new step must take the same place in both lists.
static_assert(std::size(kWords) == static_cast<std::size_t>(FailureStep::Count), "every step has its words");

} // namespace

// The index is not checked, so step must lie below Count.
const FailureStepWords& wordsOf(FailureStep step) { return kWords[static_cast<std::size_t>(step)]; }

std::string failedStep(FailureStep step, const std::string& path, UserLanguage language, const CodePage& cp)
{
    const FailureStepWords& words = wordsOf(step);
    if (language == UserLanguage::Japanese) return path + " " + encodeText(cp, words.japanese);
    // The inner parentheses make a std::string first, since two char pointers cannot be added:
    // CannotRead on a.txt gives "cannot read a.txt".
    return words.english + (" " + path);
}

std::string failedStep(FailureStep step, const std::string& path)
{
    return failedStep(step, path, userLanguage(), CodePage::active());
}

} // namespace yoriyori
