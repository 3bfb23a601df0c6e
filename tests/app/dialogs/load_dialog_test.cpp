/*
 * Drives a real CLoadDialog with mouse and key events and checks its rows, its caption and what it
 * leaves behind. Open builds a dialog over the fixture's settings, title data, selection and
 * availability list, so what one dialog stores there is the starting point of the next. Tests
 * therefore prepare selInfo and the folders first, then open, act and often open again. The saving
 * tests also work a nested file dialog and read back what was written.
 */
#include "app/dialogs/load_dialog.h"

#include "app/qt_text.h"
#include "app/widget_driver.h"
#include "common/text.h"
#include "files/title_data.h"
#include "support/message_log.h"
#include "support/temp_folder.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using namespace testing;

class LoadDialog : public Test {
protected:
    // The order is that of the tree's columns, as the values index both its texts and its
    // headings. Dir is 0, and also serves as the column number in selInfo.sort.
    enum Column { Dir, List, Company, Year, Title, System };

    // Building the new dialog destroys the one before, so no reference to its widgets may be kept
    // across a call.
    void Open() {
        dialog.emplace(settings, titleData, selInfo, availability, messages);
        dialog->show();
    }

    QTreeWidget& Rows() { return Child<QTreeWidget>(*dialog); }

    std::vector<std::string> Texts(Column column) {
        std::vector<std::string> texts;
        for (QTreeWidgetItemIterator item(&Rows()); *item; ++item)
            texts.push_back((*item)->text(column).toStdString());
        return texts;
    }

    std::string Caption() { return dialog->windowTitle().toStdString(); }
    void Filter(const QString& text) { Choose(Child<QComboBox>(*dialog, "filter"), text); }

    void ClickHeading(Column column) {
        const QHeaderView* header = Rows().header();
        // The point lies 15 pixels inside the section, clear of the border that a header takes as
        // a resize handle.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {header->sectionViewportPosition(column) + 15, 5});
    }

    // Clicks on the dialog's margin, and gives the name that was proposed.
    std::string SaveAs(Qt::KeyboardModifier key, const std::filesystem::path& path) {
        // Stays empty if no file dialog appears, as after a click without a key.
        std::string proposed;
        WithDialog<QFileDialog>(
            [&] {
                QTest::mouseClick(&*dialog, Qt::LeftButton, key, {2, 2});
            },
            [&](QFileDialog& chooser) {
                auto& name = Child<QLineEdit>(chooser, "fileNameEdit");
                proposed = name.text().toStdString();
                name.setText(path.c_str());
                // QFileDialog's own accept is protected, but a call through the public base still
                // reaches it.
                static_cast<QDialog&>(chooser).accept();
            });
        return proposed;
    }

    CTempFolder folder;
    PlayerSettings settings;
    CTitleData titleData;
    SelInfo selInfo;
    std::vector<AvailabilityEntry> availability;
    MessageLog messages;
    std::optional<CLoadDialog> dialog;
};

TEST_F(LoadDialog, FiltersByGroupCompanyAndKind) {
    Open();
    const std::pair<const char*, int> counts[] = {
        {"< NEW >", 63},       {"[ NEOGEO ]", 123}, {"[ SYSTEM-I ]", 20}, {"[ SYSTEM-II ]", 25}, {"[ SYSTEM16 ]", 33},
        {"[ F2-SYSTEM ]", 28}, {"[ MSX ]", 22},     {"CAPCOM", 69},       {"DOOYUNG", 0},        {"< UPDATED >", 25},
    };
    for (const auto& [filter, count] : counts) {
        Filter(filter);
        EXPECT_EQ(Rows().topLevelItemCount(), count) << filter;
        EXPECT_EQ(Caption(), Format("Load [Total:719 Available:%d]", count));
    }
    // The filter is still "< UPDATED >" from the loop's last round, and the kind narrows that down
    // to no rows.
    Choose(Child<QComboBox>(*dialog, "kind"), "PINBALL");
    EXPECT_THAT(Texts(Dir), IsEmpty());
    Filter("DATA EAST");
    // Cancel gives no title, yet the filter and kind are kept for the next dialog.
    Button(*dialog, "Cancel").click();
    EXPECT_EQ(dialog->GetSelectedTitle(), nullptr);
    EXPECT_EQ(selInfo, (SelInfo{.filter = 1, .kind = 1}));

    Open();
    EXPECT_THAT(Texts(Dir), ElementsAre("playboy", "timemach"));
}

TEST_F(LoadDialog, TakesAnyNumbersFromTheSettingsFile) {
    // Numbers outside the lists are not moved to the nearest entry: the filter box shows no
    // choice, and no row passes.
    selInfo = {.filter = -99, .kind = 77, .idLast = 1, .sort = {5, -3, 9}};
    Open();
    EXPECT_EQ(Child<QComboBox>(*dialog, "filter").currentIndex(), -1);
    EXPECT_THAT(Texts(Dir), IsEmpty());

    // No column has the number 1'000'000, so the rows keep their unsorted order. A descending sort
    // by Dir would have put sfex2 before sfex.
    selInfo = {.filter = 52, .sort = {1, 1'000'000}};
    Open();
    EXPECT_THAT(Texts(Dir), ElementsAre("tetrisgm", "sfex", "sfex2"));
}

TEST_F(LoadDialog, ChecksTheRomFoldersOnlyOnce) {
    // Four titles are found: sonson and commando as folders, 1943kai and nemo by a name ending in
    // .zip, which may even be a folder's. Letter case makes no difference, and commando counts
    // once though it lies in two places. A lone text file (gngjap), a lone subfolder (ales) and an
    // archive among the unpacked folders (trojan) do not count.
    for (const char* file : {"Roms/SonSon/a.bin", "more/commando/rom", "Roms/commando/a.txt", "Roms/gngjap/README.TXT",
                             "Roms/ales/folder/a.bin", "Roms/trojan.zip", "zips/1943kai.ZIP", "zips/nemo.zip/a"})
        folder.Write(file, "");
    settings.RomCheck = 1;
    // RomsDir is a list split at semicolons. The folder "none" does not exist and must not stop
    // the search of the others.
    settings.RomsDir = (folder / "none;").string() + (folder / "roms;").string() + (folder / "more").string();
    settings.ZipRomsDir = folder / "zips";
    titleData.Parse("#COMMANDO\n", "title.ini");

    Open();
    EXPECT_EQ(Caption(), "Load [Total:719 Available:4]");
    EXPECT_EQ(Rows().topLevelItemCount(), 719);
    Button(*dialog, "Available").click();
    EXPECT_THAT(Texts(Dir), ElementsAre("sonson", "commando", "1943KAI", "nemo"));
    EXPECT_THAT(Texts(List), ElementsAre("", "ok", "", ""));

    // The new archive goes unnoticed while availability is filled. Clearing that makes the next
    // dialog search again, and mz becomes the fifth row. "Available" stays pressed through
    // selInfo.
    folder.Write("zips/mz.zip", "");
    Open();
    EXPECT_EQ(Rows().topLevelItemCount(), 4);
    availability.clear();
    Open();
    EXPECT_EQ(Rows().topLevelItemCount(), 5);
}

// The player keeps its dialog. A widget's palette is the key under which the style caches its drawing, so the palettes
// change only with the colours, and otherwise the cache would fill with drawings of every dialog ever shown.
TEST_F(LoadDialog, AKeptDialogListsAnewAndKeepsItsPalettes) {
    folder.Write("roms/sonson/a.bin", "");
    settings.RomCheck = 1;
    settings.RomsDir = folder / "roms";
    selInfo = {.available = 1, .idLast = 168};
    Open();
    EXPECT_THAT(Texts(Dir), ElementsAre("sonson"));
    QTest::keyClick(&Rows(), Qt::Key_Return);
    EXPECT_EQ(dialog->GetSelectedTitle(), TitleTable_GetRecord(168));
    // A palette built anew has a new key even if its colours are the same, so the keys show more
    // than the colours would.
    const auto paletteKeys = [&] {
        return std::vector{Rows().palette().cacheKey(), Rows().header()->palette().cacheKey(),
                           Child<QComboBox>(*dialog, "filter").palette().cacheKey()};
    };
    const auto drawnWith = paletteKeys();

    folder.Write("roms/commando/a.bin", "");
    // Leaves .available at its default, so Refresh has to untick the button, drop the title taken
    // before and select number 293, tetrisgm.
    selInfo = {.filter = 52, .idLast = 293, .sort = {1, Dir, 1}};
    dialog->Refresh();
    EXPECT_EQ(dialog->GetSelectedTitle(), nullptr);
    EXPECT_EQ(Child<QComboBox>(*dialog, "filter").currentText(), "ARIKA");
    EXPECT_FALSE(static_cast<QCheckBox&>(Button(*dialog, "Available")).isChecked());
    EXPECT_THAT(Texts(Dir), ElementsAre("sfex", "sfex2", "tetrisgm"));
    EXPECT_EQ(Rows().currentItem()->text(Dir), "tetrisgm");
    EXPECT_EQ(paletteKeys(), drawnWith);

    // Without this, Refresh would go by the former search and miss commando.
    availability.clear();
    selInfo = {.available = 1};
    settings.ColBack = 0x123456;
    dialog->Refresh();
    EXPECT_THAT(Texts(Dir), ElementsAre("sonson", "commando"));
    EXPECT_EQ(Rows().palette().color(QPalette::Base), ToQColor(0x123456));
    const auto redrawnWith = paletteKeys();
    for (std::size_t i = 0; i < drawnWith.size(); ++i)
        EXPECT_NE(redrawnWith[i], drawnWith[i]) << i;
}

TEST_F(LoadDialog, EveryClickOnAHeadingFlipsTheDirection) {
    selInfo = {.filter = 6, .idLast = 790};
    Open();
    const std::vector<std::string> tableOrder = Texts(Dir);

    // The first three numbers of sort are whether to sort, the column and the direction, 1 being
    // ascending. The direction is shared by the columns: this click turns 0 to 1, the first on Dir
    // turns it back to 0 and the second makes it 1 again, hence {1, 0, 1}.
    ClickHeading(Year);
    EXPECT_EQ(Texts(Year).front(), "?");
    EXPECT_THAT(Texts(Year).back(), StartsWith("199"));
    ClickHeading(Dir);
    EXPECT_TRUE(std::ranges::is_sorted(Texts(Dir), std::greater()));
    ClickHeading(Dir);
    EXPECT_TRUE(std::ranges::is_sorted(Texts(Dir)));
    EXPECT_EQ(Rows().selectedItems().value(0)->text(Dir), "bcircus");
    EXPECT_THAT(selInfo.sort, ElementsAre(1, 0, 1, 0, 0, 0, 0, 0));

    Button(*dialog, "SortReset").click();
    EXPECT_EQ(Texts(Dir), tableOrder);
    EXPECT_THAT(selInfo.sort, Each(0));
}

TEST_F(LoadDialog, EnterOrADoubleClickTakesTheSelectedTitle) {
    Open();
    Button(*dialog, "OK").click();
    EXPECT_TRUE(dialog->isVisible());

    selInfo.idLast = 1320;
    Open();
    EXPECT_TRUE(Rows().viewport()->rect().contains(Rows().visualItemRect(Rows().currentItem()).center()));
    QTest::keyClick(&Rows(), Qt::Key_Down);
    QTest::keyClick(&Rows(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(selInfo.idLast, 1321);

    selInfo = {.filter = 52, .sort = {1, Dir, 1}};
    Open();
    const QPoint lastRow = Rows().visualItemRect(Rows().topLevelItem(2)).center();
    // An item view takes a double click only on the item that was pressed before it, so a plain
    // click has to come first.
    QTest::mouseClick(Rows().viewport(), Qt::LeftButton, {}, lastRow);
    QTest::mouseDClick(Rows().viewport(), Qt::LeftButton, {}, lastRow);
    EXPECT_EQ(dialog->GetSelectedTitle(), TitleTable_GetRecord(293));
}

TEST_F(LoadDialog, SavesTheListedRows) {
    Open();
    EXPECT_EQ(SaveAs(Qt::NoModifier, folder / "none"), "");
    EXPECT_EQ(SaveAs(Qt::ControlModifier, folder / "list"), "dirlist.vdl");
    EXPECT_THAT(ReadFile(folder / "list.vdl"), AllOf(StartsWith("tetrisgm,ARIKA,TETRIS THE GRAND MASTER,NEW\n"),
                                                     HasSubstr("\nsfex2,ARIKA,STREET FIGHTER EX 2,\n"),
                                                     ContainsRegex("\nrtype2,IREM,[^\n]*,UPDATE\n")));

    // No line of the batch file may be more than one plain command.
    EXPECT_EQ(SaveAs(Qt::ShiftModifier, folder / "all"), "makedir.bat");
    // The whole line must match, so a space, an ampersand or a leading hyphen in a name would fail
    // here.
    EXPECT_THAT(Split(ReadFile(folder / "all.bat"), "\n"),
                AllOf(SizeIs(719), Each(MatchesRegex("mkdir [0-9A-Za-z][-_0-9A-Za-z]*"))));

    Filter("ARIKA");
    ClickHeading(Dir);
    SaveAs(Qt::ShiftModifier, folder / "some");
    EXPECT_EQ(ReadFile(folder / "some.bat"), "mkdir sfex\nmkdir sfex2\nmkdir tetrisgm\n");
    EXPECT_THAT(messages.lines, IsEmpty());

    // The name already ends in .bat and gets no second suffix, as the reported path shows.
    SaveAs(Qt::ShiftModifier, folder / "missing/some.bat");
    EXPECT_THAT(messages.lines, ElementsAre("Can't write file." + (folder / "missing/some.bat").string()));
    EXPECT_TRUE(messages.shown);
}

// The player runs in its own folder.
class WorkingIn {
public:
    explicit WorkingIn(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    // A test's local object dies before the fixture, so the temporary folder is no longer the
    // current one when it is removed.
    ~WorkingIn() { std::filesystem::current_path(m_former); }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    const std::filesystem::path m_former = std::filesystem::current_path();
};

// What the user does in the file dialog.
using SaveStep = std::function<void(QFileDialog&)>;

SaveStep Type(const QString& name) {
    // The name is copied, because the step runs long after the caller's string is gone.
    return [=](QFileDialog& chooser) {
        auto& edit = Child<QLineEdit>(chooser, "fileNameEdit");
        QTest::mouseClick(&edit, Qt::LeftButton);
        Retype(edit, name);
        // A message box would block the test, so it is recorded as a failure and dismissed.
        WithDialog<QMessageBox>([&] { QTest::keyClick(&edit, Qt::Key_Return); },
                                [](QMessageBox& box) {
                                    ADD_FAILURE() << box.text().toStdString();
                                    box.reject();
                                });
    };
}

SaveStep DoubleClick(const QString& name) {
    return [=](QFileDialog& chooser) {
        auto& files = Child<QTreeView>(chooser, "treeView");
        // Looked up afresh on each call, because the file model fills its rows in the background
        // and an early index could be out of date. It is invalid while the name is not there.
        const auto entry = [&] {
            const QModelIndexList found = files.model()->match(files.model()->index(0, 0, files.rootIndex()),
                                                               Qt::DisplayRole, name, 1, Qt::MatchExactly);
            return found.value(0);
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return entry().isValid(); })) << name.toStdString();
        const QPoint place = files.visualRect(entry()).center();
        QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, place);
    };
}

// A name is one in the folder shown, even where the player's own folder holds a folder of that name.
TEST_F(LoadDialog, ANameIsSavedInTheFolderShownWithTheSuffix) {
    for (const char* file : {"demo/a", "roms/a", "playlist/sub/a"})
        folder.Write(file, "");
    // The current folder now holds demo and roms, which the playlist folder does not, so a bare
    // name resolved from here would wrongly hit a folder.
    const WorkingIn player(folder.Path());
    Open();

    const std::pair<std::vector<SaveStep>, const char*> cases[] = {
        {{Type("demo")}, "playlist/demo.vdl"},
        {{Type("roms")}, "playlist/roms.vdl"},
        {{Type("sub/"), Type("list")}, "playlist/sub/list.vdl"},
        {{Type("sub"), Type("more")}, "playlist/sub/more.vdl"},
        {{DoubleClick("sub"), Type("demo")}, "playlist/sub/demo.vdl"},
        {{Type("sub/x")}, "playlist/sub/x.vdl"},
    };
    for (const auto& [steps, written] : cases) {
        std::size_t taken = 0;
        WithDialog<QFileDialog>(
            [&] {
                QTest::mouseClick(&*dialog, Qt::LeftButton, Qt::ControlModifier, {2, 2});
            },
            [&](QFileDialog& chooser) {
                // Where the playlists were last opened from.
                chooser.setDirectory(ToQString((folder / "playlist").string()));
                chooser.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&chooser));
                // A chooser that closes too early leaves steps over, which the count below shows.
                // One still open after the last step is rejected, or the test would hang.
                while (chooser.isVisible() && taken < steps.size())
                    steps[taken++](chooser);
                if (chooser.isVisible())
                    chooser.reject();
            });
        EXPECT_EQ(taken, steps.size()) << written;
        EXPECT_THAT(ReadFile(folder / written), StartsWith("tetrisgm,")) << written;
    }
    EXPECT_THAT(messages.lines, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder / "playlist/demo"));
    EXPECT_FALSE(std::filesystem::exists(folder / "playlist/sub/.vdl"));
}

} // namespace
} // namespace vorna::test
