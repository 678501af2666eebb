/*
 * Checks on a POSIX system how a page is saved by replaceFile and read by readRegularFile:
 * contents, mode, owner, links, refusals and what stays in the folder afterwards. Each test builds
 * its own TempTree, calls the function on a path in it and then looks at the tree again, through
 * its contents, lstat and a listing of names. Situations that would change the whole process or
 * need other rights run through the helpers of Isolated_posix.h, which take a lambda and hand back
 * its number. Zero means success there, and the other numbers tell which step failed. Tests that
 * need root or a mount namespace skip themselves where they can't have it.
 */
#include "FailureStep.h"
#include "FileAccess.h"
#include "FolderNames.h"
#include "Isolated_posix.h"
#include "TempTree.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yoriyori;

using test::namesIn;

namespace {

// chown takes bare numbers, so no account with these ids has to exist. They only have to differ
// from the ids of the user who runs the tests.
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 12346;

// Uses lstat, so a link is described itself and not the file it leads to; the S_ISLNK checks
// depend on that. The struct starts out zeroed, so a path that can't be examined shows mode 0 and
// passes for no kind of file.
struct stat statusOf(const std::string& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

std::string linkText(const std::string& link)
{
    char text[4096];
    // readlink writes no terminating null, so the string has to be built from the returned length.
    // A failure gives an empty string.
    const ssize_t n = ::readlink(link.c_str(), text, sizeof text);
    return n < 0 ? std::string() : std::string(text, static_cast<std::size_t>(n));
}

} // namespace

TEST(FileAccess, ReplaceFileReplacesTheWholeFileAndKeepsItsMode)
{
    test::TempTree tree;
    tree.file("page.html", "an old page that is longer than the new one");
    ::chmod(tree.path("page.html").c_str(), 0640);
    // The new text is shorter than the old one, so a save that wrote over the start without
    // cutting the file would leave a tail and fail the next check.
    replaceFile(tree.path("page.html"), "new");
    EXPECT_EQ(tree.read("page.html"), "new");
    struct stat st {};
    ::stat(tree.path("page.html").c_str(), &st);
    // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // The listing of the whole folder shows that no temporary file was left beside the page.
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"page.html"}));
}

// The read-only case has no exception for root, whom the kernel would let write to a 0444 file, so
// the refusal has to come from the mode itself and not from a failed open.
TEST(FileAccess, FailedReplaceLeavesTheOldFileAndNoTemporaryFile)
{
    test::TempTree tree;
    tree.file("readonly.html", "old");
    ::chmod(tree.path("readonly.html").c_str(), 0444);
    tree.folder("folder.html");
    // Opening a FIFO for writing normally waits for a reader, and none ever comes here.
    // replaceFile has to throw instead of hanging.
    ASSERT_EQ(::mkfifo(tree.path("fifo.html").c_str(), 0666), 0);
    struct Case {
        const char* what;
        std::string target;
    };
    const Case cases[] = {
        {"read-only page", tree.path("readonly.html")},
        {"a folder", tree.path("folder.html")},
        {"the folder itself", tree.root()},
        {"a missing subfolder", tree.path("missing/list.html")},
        {"a FIFO", tree.path("fifo.html")},
    };
    for (const Case& c : cases) EXPECT_THROW(replaceFile(c.target, "new"), FileError) << c.what;
    EXPECT_EQ(tree.read("readonly.html"), "old");
    struct stat st {};
    // A rename over the FIFO would succeed and leave a regular file under its name, so the type is
    // checked as well as the exception.
    ASSERT_EQ(::lstat(tree.path("fifo.html").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"fifo.html", "folder.html", "readonly.html"}));
}

TEST(FileAccess, ReadRegularFileRefusesWhatIsNoRegularFile)
{
    test::TempTree tree;
    // The length is given because a string built from the literal alone would end at the null
    // byte. The read below must return all three bytes.
    tree.file("page.htm", std::string("a\0b", 3));
    tree.folder("site.htm");
    ASSERT_EQ(::mkfifo(tree.path("pipe.htm").c_str(), 0600), 0);
    EXPECT_EQ(readRegularFile(tree.path("page.htm")), std::string("a\0b", 3));
    EXPECT_THROW(readRegularFile(tree.path("site.htm")), FileError);
    // A FIFO without a writer would block an ordinary open for reading, and /dev/zero below never
    // reaches an end, so both must be refused before their contents are read.
    EXPECT_THROW(readRegularFile(tree.path("pipe.htm")), FileError);
    EXPECT_THROW(readRegularFile("/dev/zero"), FileError);
    EXPECT_THROW(readRegularFile(tree.path("gone.htm")), FileError);
}

TEST(FileAccess, FullDiskAndReadOnlyFolderLeaveTheOldPage)
{
    if (const std::string why = test::whyNoOwnMountNamespace(); !why.empty()) GTEST_SKIP() << why;
    test::TempTree tree;
    tree.folder("disk");
    const std::string disk = tree.path("disk");
    // Each failing step returns its own number, so the one comparison at the end tells which step
    // went wrong.
    const int result = test::inOwnMountNamespace([&] {
        if (!test::mountTmpfs(disk, "64k")) return 10;
        const std::string page = disk + "/list.html";
        replaceFile(page, "the old page");
        // Fill the disk, then ask for a page larger than what is left.
        std::string filler(48 << 10, 'x');
        // A failure to write the filler is not reported here, but the listing further down expects
        // its name and would then return 13.
        try {
            replaceFile(disk + "/filler", filler);
        } catch (const FileError&) {
        }
        try {
            // 48 KiB of filler and 32 KiB of page make 80 KiB, more than the 64 KiB disk holds, so
            // this save has to run out of space.
            replaceFile(page, std::string(32 << 10, 'n'));
            return 11;
        } catch (const FileError&) {
        }
        if (readRegularFile(page) != "the old page") return 12;
        // Shows that the failed save also removed whatever it had written next to the page.
        if (namesIn(disk) != std::vector<std::string> {"filler", "list.html"}) return 13;

        // From here on the folder takes no change at all, a different failure from the full disk:
        // the save can't even begin a new file.
        if (!test::remountReadOnly(disk)) return 14;
        try {
            replaceFile(page, "new");
            return 15;
        } catch (const FileError&) {
        }
        return readRegularFile(page) == "the old page" ? 0 : 16;
    });
    EXPECT_EQ(result, 0);
}

TEST(FileAccess, APageNameThatIsALinkGetsTheNewPageAtTheLinksTargetAndTheLinkStays)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name, what it points at; the first is the page name
        std::string target;
    };
    const std::string absolute = "@"; // stands for the fixture's root in a link's text
    // A relative link is read from the folder it stands in, not from the current folder. In the
    // chain, list.html leads to pages/hop.html, whose text real.html then means pages/real.html;
    // pages/list.html with ../other/real.html leads to other/real.html.
    for (const Case& c : std::vector<Case> {
             {"a relative link", {{"list.html", "pages/real.html"}}, "pages/real.html"},
             {"an absolute link", {{"list.html", "@pages/real.html"}}, "pages/real.html"},
             {"a chain of links",
              {{"list.html", "pages/hop.html"}, {"pages/hop.html", "real.html"}},
              "pages/real.html"},
             {"a link up and over", {{"pages/list.html", "../other/real.html"}}, "other/real.html"},
             {"a dangling link, whose target is created", {{"list.html", "pages/new.html"}}, "pages/new.html"},
         }) {
        test::TempTree tree;
        // Both files are made for each case, so the folders pages and other exist even where the
        // link's target does not.
        tree.file("pages/real.html", "the old page");
        tree.file("other/real.html", "the old page");
        ::chmod(tree.path(c.target).c_str(), 0604);
        for (const auto& [name, pointsAt] : c.links) {
            // "@pages/real.html" becomes the root followed by "pages/real.html". No separator is
            // put between them, so this relies on root() ending in one.
            const std::string text = pointsAt[0] == '@' ? tree.root() + pointsAt.substr(1) : pointsAt;
            ASSERT_EQ(::symlink(text.c_str(), tree.path(name).c_str()), 0) << c.what;
        }
        // The dangling case has no earlier file whose mode could be kept, so the mode is compared
        // only in the others.
        const bool created = c.target == "pages/new.html";

        replaceFile(tree.path(c.links.front().first), "new");

        EXPECT_EQ(tree.read(c.target), "new") << c.what;
        if (!created) {
            EXPECT_EQ(statusOf(tree.path(c.target)).st_mode & 07777, 0604u) << c.what;
        }
        for (const auto& [name, pointsAt] : c.links) {
            // A save that renamed its new file over the page name would turn the link into a
            // regular file; the links further along a chain have to stay too.
            EXPECT_TRUE(S_ISLNK(statusOf(tree.path(name)).st_mode)) << c.what << ": " << name;
            EXPECT_EQ(linkText(tree.path(name)).back(), pointsAt.back()) << c.what;
        }
        // The temporary file might be made beside the link or beside its target, so all three
        // folders are searched; the empty name is the root. rfind with position 0 matches only at
        // the start of a name.
        for (const char* folder : {"", "pages", "other"})
            for (const std::string& name : namesIn(tree.path(folder)))
                EXPECT_EQ(name.rfind(".yoriyori-", 0), std::string::npos) << c.what << ": " << name;
    }
}

// A refusal must leave the link, its target and the folder as they were. The links pile up in one
// tree, so the listing at the end covers all the cases together.
TEST(FileAccess, ALinkThatLeadsNowhereUsableIsRefusedAndChangesNothing)
{
    test::TempTree tree;
    tree.file("readonly.html", "the old page");
    ::chmod(tree.path("readonly.html").c_str(), 0444);
    tree.folder("folder");
    struct Case {
        const char* what;
        std::string link;
        std::string pointsAt;
    };
    // Only the last part of a dangling link may be created, never a folder on the way. For the
    // read-only page it is the target's mode that counts, since the link itself has no such
    // protection.
    const Case cases[] = {
        {"a loop of links", "loop.html", "loop.html"},
        {"a dangling link into a missing folder", "dangling.html", "missing/new.html"},
        {"a link to a folder", "folder.html", "folder"},
        {"a link to a read-only page", "readonly-link.html", "readonly.html"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(::symlink(c.pointsAt.c_str(), tree.path(c.link).c_str()), 0) << c.what;
        EXPECT_THROW(replaceFile(tree.path(c.link), "new"), FileError) << c.what;
        EXPECT_TRUE(S_ISLNK(statusOf(tree.path(c.link)).st_mode)) << c.what;
    }
    EXPECT_EQ(tree.read("readonly.html"), "the old page");
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"dangling.html", "folder", "folder.html", "loop.html",
                                                               "readonly-link.html", "readonly.html"}));
    // A link to a folder must not be taken as a place to put the page in.
    EXPECT_TRUE(namesIn(tree.path("folder")).empty());
}

// The rule tested: in a folder that is both sticky and writable by all, a link is followed only if
// it belongs to the user who saves or to the folder's owner. Elsewhere the link's owner does not
// matter. Each of the three places is tried with the six cases, in a new tree every time.
TEST(FileAccess, ALinkInAStickyFolderThatAllMayWriteIsFollowedOnlyWhenItsOwnerMayChooseTheTarget)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user can only be made by root";
    struct Case {
        const char* what;
        uid_t linkOwner;
        uid_t folderOwner;
        mode_t folderMode;
        bool followed;
    };
    // Where the link stands on the page's path: the last part, or a folder on the way,
    // named from the root or from the current folder.
    struct Place {
        const char* what;
        const char* link;
        const char* pointsAt;
        const char* page;
        const char* victim;
        bool relative;
    };
    const Place places[] = {
        {"as the last part", "shared/list.html", "../victim.html", "shared/list.html", "victim.html", false},
        {"as a folder of an absolute name", "shared/out", "../theirs", "shared/out/list.html", "theirs/list.html",
         false},
        {"as a folder of a relative name", "shared/out", "../theirs", "shared/out/list.html", "theirs/list.html", true},
    };
    const uid_t self = ::geteuid();
    for (const Place& place : places) {
        // Only the first case meets the whole condition for refusal: mode 01777 and a link owned
        // by neither root nor the folder's owner. Mode 01775 is not writable by all, and 0777
        // lacks the sticky bit, so the same foreign link is followed in both.
        for (const Case& c : {
                 Case {"planted by another user", kOtherUser, self, 01777, false},
                 Case {"made by this user", self, self, 01777, true},
                 Case {"made by this user in another user's folder", self, kOtherUser, 01777, true},
                 Case {"made by the folder's owner", kOtherUser, kOtherUser, 01777, true},
                 Case {"in a sticky folder only its group may write", kOtherUser, self, 01775, true},
                 Case {"in a folder all may write, not sticky", kOtherUser, self, 0777, true},
             }) {
            const std::string what = std::string(c.what) + ", " + place.what;
            test::TempTree tree;
            tree.file(place.victim, "the old page");
            tree.folder("shared");
            const std::string link = tree.path(place.link);
            ASSERT_EQ(::symlink(place.pointsAt, link.c_str()), 0);
            // lchown changes the owner of the link itself, where chown would follow it to the
            // target. A group of -1 leaves the group alone.
            ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
            ASSERT_EQ(::chown(tree.path("shared").c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
            ASSERT_EQ(::chmod(tree.path("shared").c_str(), c.folderMode), 0);

            // The refusal must be the tool's own: the kernel, whatever its protected_symlinks,
            // is never asked to follow a link, so its refusal would have another reason.
            enum End { Saved, RefusedAsAnotherUsersLink, FailedOtherwise };
            const auto save = [&] {
                try {
                    replaceFile(place.relative ? std::string(place.page) : tree.path(place.page), "new");
                    return Saved;
                } catch (const FileError& e) {
                    const std::string reason = e.what();
                    // The message must name the link in the form the caller used: "shared/out" for
                    // a relative page name, the full path for an absolute one.
                    const std::string shown = place.relative ? std::string(place.link) : link;
                    const bool byTheRule =
                        reason.rfind(failedStep(FailureStep::OthersLinkInStickyFolder, shown) + ": ", 0) == 0;
                    return byTheRule ? RefusedAsAnotherUsersLink : FailedOtherwise;
                }
            };
            // The current folder belongs to the whole process, so the relative name is tried in a
            // child that changes into the tree. If that fails, 10 comes back, which equals none of
            // the three End values.
            const int end = place.relative
                                ? test::inChild([&] { return ::chdir(tree.root().c_str()) == 0 ? save() : 10; })
                                : save();

            EXPECT_EQ(end, c.followed ? Saved : RefusedAsAnotherUsersLink) << what;
            EXPECT_EQ(tree.read(place.victim), c.followed ? "new" : "the old page") << what;
            EXPECT_TRUE(S_ISLNK(statusOf(link).st_mode)) << what;
            // Adding 7 skips "shared/", so "shared/list.html" gives "list.html" and "shared/out"
            // gives "out". The link must be the only name there, with no page or temporary file
            // beside it.
            EXPECT_EQ(namesIn(tree.path("shared")), (std::vector<std::string> {place.link + 7})) << what;
        }
    }
}

// The limit counts links in the folder part and in the page name together. With 41 links, 20 stand
// in the folder part and 21 in the name; a count begun anew for each part would let them through.
TEST(FileAccess, AtMostFortyLinksAreFollowedOverTheWholePath)
{
    for (const int links : {40, 41}) {
        test::TempTree tree;
        tree.file("pages/real.html", "the old page");
        // Half the links lead to the page's folder, the others from its name to the page.
        const int inFolder = links / 2;
        for (int i = 1; i <= inFolder; ++i) {
            // Builds folder1 to folder2 and so on, with folder20 leading to pages.
            const std::string next = i == inFolder ? "pages" : "folder" + std::to_string(i + 1);
            ASSERT_EQ(::symlink(next.c_str(), tree.path("folder" + std::to_string(i)).c_str()), 0);
        }
        for (int i = 1; i <= links - inFolder; ++i) {
            // The same chain inside pages: name1 leads to name2 and so on, and the last name leads
            // to real.html.
            const std::string next = i == links - inFolder ? "real.html" : "name" + std::to_string(i + 1);
            ASSERT_EQ(::symlink(next.c_str(), tree.path("pages/name" + std::to_string(i)).c_str()), 0);
        }
        const std::string page = tree.path("folder1/name1");
        if (links <= 40) {
            replaceFile(page, "new");
            EXPECT_EQ(tree.read("pages/real.html"), "new");
        } else {
            EXPECT_THROW(replaceFile(page, "new"), FileError) << links << " links";
            EXPECT_EQ(tree.read("pages/real.html"), "the old page");
        }
    }
}

// Where no new file can be put beside the page, the usual replacement by rename is impossible, but
// a page that is itself writable can still be written directly.
TEST(FileAccess, APageThatMayBeWrittenInAFolderThatTakesNoNewFileIsOverwrittenInPlace)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a folder that another user may not write can only be made by root";
    // Runs as the unprivileged user. It returns 10 if the writable page could not be saved, 11 if
    // the locked page or a new one was saved after all.
    const auto save = [](const test::TempTree& tree) {
        try {
            replaceFile(tree.path("rootdir/list.html"), "a user's page");
        } catch (const FileError&) {
            return 10;
        }
        // Neither the page nor its folder may be written: nothing to save into.
        for (const char* name : {"rootdir/locked.html", "rootdir/fresh.html"}) {
            try {
                replaceFile(tree.path(name), "a user's page");
                return 11;
            } catch (const FileError&) {
            }
        }
        return 0;
    };
    for (const bool unnamedFiles : {true, false}) {
        const char* const what = unnamedFiles ? "with unnamed files" : "without unnamed files";
        test::TempTree tree;
        tree.file("rootdir/list.html", "an old page that is longer than the new one");
        tree.file("rootdir/locked.html", "the old page");
        // The modes are set explicitly so that the result does not depend on the umask. The other
        // user needs 0755 on the root to reach rootdir, and gets no write permission in either
        // folder.
        ASSERT_EQ(::chmod(tree.root().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(tree.path("rootdir").c_str(), 0755), 0);
        ASSERT_EQ(::chmod(tree.path("rootdir/list.html").c_str(), 0666), 0);
        ASSERT_EQ(::chmod(tree.path("rootdir/locked.html").c_str(), 0644), 0);
        const struct stat before = statusOf(tree.path("rootdir/list.html"));

        const auto asUser = [&] { return test::asUnprivilegedUser([&] { return save(tree); }); };
        EXPECT_EQ(unnamedFiles ? asUser() : test::withoutUnnamedFiles(asUser), 0) << what;

        EXPECT_EQ(tree.read("rootdir/list.html"), "a user's page") << what;
        const struct stat after = statusOf(tree.path("rootdir/list.html"));
        // The same inode shows that the old file was written over; a replacement by rename would
        // have brought in a new one.
        EXPECT_EQ(after.st_ino, before.st_ino) << what;
        EXPECT_EQ(after.st_uid, before.st_uid) << what;
        EXPECT_EQ(after.st_mode & 07777, 0666u) << what;
        EXPECT_EQ(tree.read("rootdir/locked.html"), "the old page") << what;
        EXPECT_EQ(namesIn(tree.path("rootdir")), (std::vector<std::string> {"list.html", "locked.html"})) << what;
    }
}

TEST(FileAccess, AReplacedPageKeepsItsOwnerAndGroupWhereTheUserMayGiveThem)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a page of another owner can only be made by root";
    test::TempTree tree;
    tree.file("theirs.html", "the old page");
    ASSERT_EQ(::chown(tree.path("theirs.html").c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(tree.path("theirs.html").c_str(), 0666), 0);
    replaceFile(tree.path("theirs.html"), "root's page");
    const struct stat kept = statusOf(tree.path("theirs.html"));
    EXPECT_EQ(kept.st_uid, kOtherUser);
    EXPECT_EQ(kept.st_gid, kOtherGroup);
    EXPECT_EQ(kept.st_mode & 07777, 0666u);
    EXPECT_EQ(tree.read("theirs.html"), "root's page");

    // A user who may not give the page away still replaces it, as their own.
    ASSERT_EQ(::chmod(tree.root().c_str(), 0777), 0);
    const int result = test::asUnprivilegedUser([&] {
        try {
            replaceFile(tree.path("theirs.html"), "a user's page");
        } catch (const FileError&) {
            return 10;
        }
        const struct stat replaced = statusOf(tree.path("theirs.html"));
        // The changed owner shows that the page is a new file made by this user, not the old one
        // overwritten. The mode is still carried over, although the owner could not be.
        if (replaced.st_uid != ::geteuid()) return 11;
        return (replaced.st_mode & 07777) == 0666 ? 0 : 12;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(tree.read("theirs.html"), "a user's page");
}

// Both names share one inode at first. A save that wrote into it would change copy.html too;
// putting a new file under list.html leaves the other name with the old inode.
TEST(FileAccess, APageWithAnotherHardLinkIsReplacedUnderItsNameAlone)
{
    test::TempTree tree;
    tree.file("list.html", "the old page");
    ASSERT_EQ(::link(tree.path("list.html").c_str(), tree.path("copy.html").c_str()), 0);
    replaceFile(tree.path("list.html"), "new");
    EXPECT_EQ(tree.read("list.html"), "new");
    EXPECT_EQ(tree.read("copy.html"), "the old page");
}

TEST(FileAccess, WhereUnnamedFilesAreRefusedAHiddenNamedOneDoesTheSameAndNeverStays)
{
    test::TempTree tree;
    tree.file("page.html", "an old page that is longer than the new one");
    ::chmod(tree.path("page.html").c_str(), 0640);
    tree.folder("disk");
    const std::string disk = tree.path("disk");
    // The full disk needs a tmpfs of the test's own; without one only that part is skipped.
    const std::string noOwnDisk = test::whyNoOwnMountNamespace();
    // The numbers run on through both lambdas, 9 for the ordinary saves and 10 to 14 for the full
    // disk, so the result points to a single step.
    const int result = test::withoutUnnamedFiles([&] {
        try {
            replaceFile(tree.path("page.html"), "new");
            replaceFile(tree.path("fresh.html"), "fresh");
        } catch (const FileError&) {
            return 9;
        }
        // The ordinary saves have passed by now, so 0 lets the checks below run; the skip for the
        // missing disk comes only after them.
        if (!noOwnDisk.empty()) return 0;
        return test::inOwnMountNamespace([&] {
            if (!test::mountTmpfs(disk, "64k")) return 10;
            try {
                replaceFile(disk + "/list.html", "the old page");
            } catch (const FileError&) {
                return 11;
            }
            try {
                // 96 KiB can never fit on a 64 KiB disk, so no filler is needed to make this save
                // fail partway.
                replaceFile(disk + "/list.html", std::string(96 << 10, 'n'));
                return 12;
            } catch (const FileError&) {
            }
            if (readRegularFile(disk + "/list.html") != "the old page") return 13;
            // A hidden named file has to be removed by the save itself when it fails, since it
            // stands in the folder like any other name.
            return namesIn(disk) == std::vector<std::string> {"list.html"} ? 0 : 14;
        });
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(tree.read("page.html"), "new");
    EXPECT_EQ(statusOf(tree.path("page.html")).st_mode & 07777, 0640u);
    EXPECT_EQ(tree.read("fresh.html"), "fresh");
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"disk", "fresh.html", "page.html"}));
    if (!noOwnDisk.empty()) GTEST_SKIP() << "the full disk: " << noOwnDisk;
}

// A new page starts from 0666 and loses the bits set in the umask: with 027, 0666 becomes 0640.
// The result must be the same whether the text goes through an unnamed file or a hidden named one,
// so each umask is tried both ways.
TEST(FileAccess, ANewPageTakesTheModeThatTheUmaskLeaves)
{
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    for (const bool unnamedFiles : {true, false}) {
        for (const Case c : {Case {022, 0644}, Case {027, 0640}, Case {077, 0600}, Case {0, 0666}}) {
            test::TempTree tree;
            // In a child, since the umask is the whole process's.
            const auto save = [&] {
                ::umask(c.umask);
                replaceFile(tree.path("fresh.html"), "fresh");
                return 0;
            };
            ASSERT_EQ(unnamedFiles ? test::inChild(save) : test::withoutUnnamedFiles(save), 0);
            EXPECT_EQ(statusOf(tree.path("fresh.html")).st_mode & 07777, c.mode)
                << std::oct << "umask " << c.umask << (unnamedFiles ? ", unnamed file" : ", hidden name");
        }
    }
}

TEST(FileAccess, AReplacedPageOfAnotherOwnerKeepsItsSetIdAndStickyBits)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a page of another owner can only be made by root";
    // Giving the new page its owner clears its set-id bits: the mode must come after it.
    for (const mode_t mode : {07755, 04755, 02775, 01644}) {
        test::TempTree tree;
        tree.file("theirs.html", "the old page");
        // The test has to keep the same order as the save: the owner first and the mode after it,
        // or the page might start without the set-id bits it is meant to keep.
        ASSERT_EQ(::chown(tree.path("theirs.html").c_str(), kOtherUser, kOtherGroup), 0);
        ASSERT_EQ(::chmod(tree.path("theirs.html").c_str(), mode), 0);
        replaceFile(tree.path("theirs.html"), "root's page");
        const struct stat kept = statusOf(tree.path("theirs.html"));
        // The mask 07777 takes in the set-id and sticky bits; 0777 would hide their loss.
        EXPECT_EQ(kept.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(kept.st_uid, kOtherUser) << std::oct << mode;
        EXPECT_EQ(tree.read("theirs.html"), "root's page");
    }
}
