// The save, open and save-as decisions, with scripted file dialogs.
#include <gtest/gtest.h>

#include <filesystem>

#include "projectfile/filecommands.h"
#include "projectfile/projectwriter.h"
#include "asuser.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// A file dialog that answers with the given path and counts its showings.
struct Dialog {
    std::string answer;
    int shown = 0;
    // The returned function points back to this Dialog, so the Dialog must outlive it. Functions
    // from several Ask calls share one count, which lets a test add up the showings over two
    // steps.
    AskFileName Ask() {
        return [this] {
            ++shown;
            return answer;
        };
    }
};

const std::string kTitlePrefix = "\xE6\x96\x87\xE6\x9C\xAC\xE7\xBC\x96\xE8\xBE\x91\xE8\xBD\xAF\xE4\xBB\xB6  \xE3\x80\x90";

// The screen has no elements, so it can be written with no font folder given. The description is
// the mark by which tests tell what was read from a file from what was in memory.
std::unique_ptr<Project> OneScreen() {
    auto project = NewProject();
    project->ScreenCount = 1;
    project->screen(1).Description = "first";
    return project;
}

}  // namespace

TEST(FileCommands, CaptionNamesThePath) {
    EXPECT_EQ(CaptionForFile("/tmp/a b.hmi"), kTitlePrefix + "/tmp/a b.hmi\xE3\x80\x91");
    EXPECT_STREQ(FileDialogFilter, "HMI   files   (*.hmi)");
}

// A name and a dialog answer are both at hand, so only the missing screen can be the reason for
// the refusal, and it comes before the dialog is shown.
TEST(FileCommands, SaveAndSaveAsNeedAScreen) {
    auto empty = NewProject();
    EditorState state;
    state.FileName = "x.hmi";
    Dialog dialog{"y.hmi"};
    EXPECT_FALSE(SaveCommandArmsWriteStep(*empty));
    EXPECT_FALSE(SaveAsCommand(*empty, state, dialog.Ask()));
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_TRUE(SaveCommandArmsWriteStep(*OneScreen()));
}

TEST(FileCommands, SaveAsDecisions) {
    TempDir dir;
    const std::string oldPath = dir.File("old.hmi"), newPath = dir.File("new.hmi");
    // earlier FileName, dialog answer -> armed, FileName once written
    struct Case { std::string earlier, answer; bool armed; std::string after; };
    const Case cases[] = {
        {"", newPath, true, newPath},
        {oldPath, newPath, true, newPath},
        {oldPath, "", true, oldPath},  // cancelled: saved to the earlier name
        {"", "", false, ""},
    };
    for (const Case& c : cases) {
        EditorState state;
        state.FileName = c.earlier;
        Dialog dialog{c.answer};
        EXPECT_EQ(SaveAsCommand(*OneScreen(), state, dialog.Ask()), c.armed) << c.earlier << c.answer;
        EXPECT_EQ(dialog.shown, 1);
        EXPECT_EQ(state.FileName, c.earlier);  // until the file is written
        if (!c.armed) continue;
        const WriteStepResult r = RunWriteStep(*OneScreen(), state, dialog.Ask(), {});
        // Still the one showing from the command: an armed write step has its name and must not
        // ask again.
        EXPECT_EQ(dialog.shown, 1);
        EXPECT_TRUE(r.Written);
        EXPECT_EQ(state.FileName, c.after);
        EXPECT_TRUE(state.SaveAsFileName.empty());
        EXPECT_TRUE(std::filesystem::exists(c.after));
    }
}

// A name that could not be written must not stick. With good.hmi open and a failed save-as to
// bad.hmi, FileName stays good.hmi and SaveAsFileName is emptied, so the next plain save goes to
// good.hmi again.
TEST(FileCommands, FailedSaveKeepsFileNameAndTitle) {
    TempDir dir;
    const std::string good = dir.File("good.hmi"), bad = dir.File("no-folder/bad.hmi");
    // earlier FileName, save-as answer ("" for a plain save), save dialog answer
    struct Case { std::string earlier, saveAs, dialog; };
    const Case cases[] = {
        {"", "", bad},     // first save, the chosen place cannot be written
        {good, bad, ""},   // save-as to a place that cannot be written
        {bad, "", ""},     // save to a name whose folder has gone
    };
    for (const Case& c : cases) {
        EditorState state;
        state.FileName = c.earlier;
        // Two dialogs, since the save-as command and the write step each ask on their own; only
        // the first case gets its name from the second one.
        Dialog saveAs{c.saveAs}, dialog{c.dialog};
        if (!c.saveAs.empty()) ASSERT_TRUE(SaveAsCommand(*OneScreen(), state, saveAs.Ask()));
        const WriteStepResult r = RunWriteStep(*OneScreen(), state, dialog.Ask(), {});
        EXPECT_FALSE(r.Written);
        ASSERT_TRUE(r.Error);
        EXPECT_EQ(r.Error->File, bad);
        EXPECT_FALSE(r.Caption);
        EXPECT_EQ(state.FileName, c.earlier);
        EXPECT_TRUE(state.SaveAsFileName.empty());
    }
}

// The folder may be read and entered but not written, so no new file can be made beside p.hmi,
// while p.hmi itself can still be written. That leaves writing in place, which succeeds but has to
// be told to the user.
TEST(FileCommands, WritingInPlaceIsSaidAfterTheSave) {
    TempDir top;
    const std::string folder = top.File("ro");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/p.hmi";
    // The file must exist before the folder loses its write permission, as nobody but root could
    // make it afterwards.
    ASSERT_FALSE(WriteProjectFile(*OneScreen(), path, {}));
    HandOverToOrdinaryUser(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The lambda runs in a child process: the state it changes is the child's copy, so the outcome
    // can come back only as the returned text.
    const std::optional<std::string> notice = RunAsOrdinaryUser([&] {
        EditorState state;
        state.FileName = path;
        Dialog dialog;
        const WriteStepResult r = RunWriteStep(*OneScreen(), state, dialog.Ask(), {});
        if (!r.Written || !r.Caption) return std::string("not written");
        return r.Notice ? r.Notice->Message() : std::string("no notice");
    });
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, path + ": " + DirectWriteNotice);
    EXPECT_NE(notice->find("不是原子保存"), std::string::npos);
}

TEST(FileCommands, WriteStepDecisions) {
    TempDir dir;
    const std::string path = dir.File("p.hmi");
    // earlier FileName, dialog answer, download pending -> dialog shown, written, read armed
    struct Case { bool named; std::string answer; bool download; int shown; bool written; bool armRead; };
    const Case cases[] = {
        {true, "", false, 0, true, false},   // a name: no dialog
        {false, path, false, 1, true, false},
        {false, "", false, 1, false, false}, // cancelled: nothing
        {true, "", true, 0, true, true},     // download goes on to the read step
        {false, "", true, 1, false, false},  // download ends
    };
    for (const Case& c : cases) {
        // Left over from the case before, the file would pass for one written by this case.
        std::filesystem::remove(path);
        EditorState state;
        state.FileName = c.named ? path : "";
        state.DownloadPending = c.download;
        Dialog dialog{c.answer};
        const WriteStepResult r = RunWriteStep(*OneScreen(), state, dialog.Ask(), {dir.Path()});
        EXPECT_EQ(dialog.shown, c.shown);
        EXPECT_EQ(r.Written, c.written);
        EXPECT_EQ(std::filesystem::exists(path), c.written);
        // Cancelling the dialog is no error, it just writes nothing.
        EXPECT_FALSE(r.Error);
        EXPECT_EQ(r.Caption.has_value(), c.written);
        if (r.Caption) EXPECT_EQ(*r.Caption, CaptionForFile(path));
        EXPECT_EQ(r.ArmReadStep, c.armRead);
        // The pending download outlives this step only when the read step is armed. A named
        // project stays pending after its write; an unnamed one whose dialog is cancelled does
        // not, or a later save would start the download.
        EXPECT_EQ(state.DownloadPending, c.armRead);
    }
}

// The text "A" needs a font and the folder has none, so the error names the font file asc16 and
// not the project file. The project keeps its name, so the save can be tried again.
TEST(FileCommands, FailedWriteIsReportedAndEndsTheDownload) {
    TempDir dir;  // no fonts
    auto project = OneScreen();
    Place(*project, 1, 1, KindText).Text = "A";
    EditorState state;
    state.FileName = dir.File("p.hmi");
    state.DownloadPending = true;
    Dialog dialog;
    const WriteStepResult r = RunWriteStep(*project, state, dialog.Ask(), {dir.Path()});
    EXPECT_FALSE(r.Written);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->File, dir.File("asc16"));
    EXPECT_FALSE(r.ArmReadStep);
    EXPECT_FALSE(state.DownloadPending);
    EXPECT_EQ(state.FileName, dir.File("p.hmi"));
}

// No download is pending, so the step asks for a file and starts no link after reading it.
TEST(FileCommands, OpenReadsTheChosenFile) {
    TempDir dir;
    const std::string path = dir.File("p.hmi");
    ASSERT_FALSE(WriteProjectFile(*OneScreen(), path, {}));
    auto project = NewProject();
    ImageBuffer image;
    EditorState state;
    state.FileName = "earlier.hmi";
    Dialog dialog{path};
    const ReadStepResult r = RunReadStep(*project, image, state, dialog.Ask());
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(r.Read);
    EXPECT_FALSE(r.Error);
    EXPECT_EQ(r.Caption, CaptionForFile(path));
    EXPECT_TRUE(r.SelectFirstScreen);
    EXPECT_EQ(r.ImageLength, 1600);
    EXPECT_FALSE(r.StartLink);
    EXPECT_EQ(state.FileName, path);
    EXPECT_EQ(project->screen(1).Description, "first");
}

TEST(FileCommands, OpenCancelledOrFailedLeavesProjectAndTitle) {
    TempDir dir;
    const std::string notes = dir.File("notes.txt");
    // This file can be opened and read, so its failure comes from the contents, unlike that of
    // missing.hmi.
    WriteFileBytes(notes, {'n', 'o', 't', 'e', 's', '\n', 'm', 'i', 'l', 'k', ',', ' ', 'b', 'r', 'e', 'a', 'd', '\n', 'x'});
    // dialog answer -> error reported. A cancelled dialog forgets the file
    // name (the next save asks for one); a failed open keeps it, in step
    // with the title, which still names it.
    const std::pair<std::string, bool> cases[] = {{"", false}, {dir.File("missing.hmi"), true}, {notes, true}};
    for (const auto& [answer, failed] : cases) {
        auto project = OneScreen();
        ImageBuffer image;
        // A mark in the image, like "first" in the project: a failed read that cleared or partly
        // filled either would show.
        image.Bytes[0] = 7;
        EditorState state;
        state.FileName = "earlier.hmi";
        Dialog dialog{answer};
        const ReadStepResult r = RunReadStep(*project, image, state, dialog.Ask());
        EXPECT_FALSE(r.Read);
        EXPECT_EQ(r.Error.has_value(), failed);
        EXPECT_FALSE(r.Caption);
        EXPECT_FALSE(r.SelectFirstScreen);
        EXPECT_EQ(state.FileName, failed ? "earlier.hmi" : "");
        EXPECT_EQ(image.Bytes[0], 7);
        EXPECT_EQ(project->screen(1).Description, "first");
    }
}

TEST(FileCommands, DownloadChainReadsBackWithoutADialog) {
    TempDir dir;
    const std::string path = dir.File("p.hmi");
    auto project = OneScreen();
    EditorState state;
    state.FileName = path;
    state.DownloadPending = true;
    // An answer unlike the project's name: were the dialog asked in either step, the count and the
    // FileName would both tell.
    Dialog dialog{"other.hmi"};
    const WriteStepResult w = RunWriteStep(*project, state, dialog.Ask(), {});
    ASSERT_TRUE(w.ArmReadStep);
    // Changed in memory only, so finding "first" again shows that the project was read back from
    // the file.
    project->screen(1).Description = "changed since";
    ImageBuffer image;
    const ReadStepResult r = RunReadStep(*project, image, state, dialog.Ask());
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_TRUE(r.Read);
    EXPECT_TRUE(r.StartLink);
    EXPECT_EQ(r.ImageLength, 1600);
    EXPECT_FALSE(state.DownloadPending);
    EXPECT_EQ(state.FileName, path);
    EXPECT_EQ(project->screen(1).Description, "first");

    // The file vanished before the read-back: no link, the download ends.
    std::filesystem::remove(path);
    // Set again by hand, because the successful read above ended the download.
    state.DownloadPending = true;
    const ReadStepResult failed = RunReadStep(*project, image, state, dialog.Ask());
    EXPECT_TRUE(failed.Error);
    EXPECT_FALSE(failed.StartLink);
    EXPECT_FALSE(state.DownloadPending);
}

// 30 elements with 16 texts of 24 characters make 11520 bytes of text alone, more than the image
// takes. The project is still read in full; only the image is incomplete, which matters to a
// download and not to a plain open.
TEST(FileCommands, DownloadOfAProjectLargerThanTheImageStopsAfterReading) {
    TempDir dir;
    WriteSyntheticFonts(dir.Path());
    const std::string path = dir.File("big.hmi");
    auto project = OneScreen();
    for (int e = 1; e <= 30; ++e)
        for (int v = 0; v < 16; ++v)
            Place(*project, 1, e, KindDynamicText).ValueTexts[static_cast<std::size_t>(v)] = std::string(24, 'x');
    // whether a download is pending -> link started, error shown
    for (bool download : {false, true}) {
        EditorState state;
        state.FileName = path;
        state.DownloadPending = download;
        // Used only by the round without a download, where the read step asks; the write step has
        // its name already.
        Dialog dialog{path};
        ASSERT_TRUE(RunWriteStep(*project, state, dialog.Ask(), {dir.Path()}).Written);
        // Puts both rounds in a known state for the read step, whatever the write step left.
        state.DownloadPending = download;
        auto back = NewProject();
        ImageBuffer image;
        const ReadStepResult r = RunReadStep(*back, image, state, dialog.Ask());
        EXPECT_TRUE(r.Read);
        EXPECT_TRUE(r.ImageIncomplete);
        EXPECT_FALSE(r.StartLink);
        // The same file opens without an error when nothing is to be sent.
        EXPECT_EQ(r.Error.has_value(), download);
        EXPECT_FALSE(state.DownloadPending);
        // The very last text placed, so nothing was dropped from the project where the image ran
        // out.
        EXPECT_EQ(back->screen(1).element(30).ValueTexts[15], std::string(24, 'x'));
    }
}
