/*
 * Lets the user edit the window and level meter colours and choose a background bitmap. The
 * swatches, the bitmap list and the check box hold the pending choices, which start from the
 * settings passed in. Picking a colour or applying a preset changes only these controls, and
 * accept() copies them all back, so Cancel needs no undoing. Swatches, settings and presets are
 * matched by ColorIndex, and the bitmap list by its position in m_bitmapNames.
 */
#include "app/dialogs/colors_dialog.h"

#include "app/controls.h"
#include "app/qt_text.h"
#include "common/text.h"
#include "files/user_files.h"
#include "platform/paths.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace vorna {

// Shows one of the dialog's colours, and keeps it until OK.
class CColorSwatch final : public QFrame {
public:
    explicit CColorSwatch(u32 color) : m_nColor(color) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setMinimumWidth(64);
    }

    u32 GetColor() const { return m_nColor; }

    void SetColor(u32 color) {
        m_nColor = color;
        update();
    }

private:
    void paintEvent(QPaintEvent* event) override {
        // The temporary painter ends with this statement, before the base class starts its own on
        // the same widget to draw the frame.
        QPainter(this).fillRect(contentsRect(), ToQColor(m_nColor));
        QFrame::paintEvent(event);
    }

    u32 m_nColor;
};

namespace {

// The order is shared by the swatches, the table of member pointers and the preset columns, so a
// change here must be made in both tables too.
enum ColorIndex { BACK, TEXT, SHADOW, LEVEL_HI, LEVEL_MID, LEVEL_LOW, LEVEL_SHADOW };

// By ColorIndex.
constexpr u32 ColorSettings::*kColorSettings[CColorsDialog::kColorCount] = {
    &ColorSettings::ColBack,   &ColorSettings::ColText, &ColorSettings::ColShadow,    &ColorSettings::ColLvlHi,
    &ColorSettings::ColLvlMid, &ColorSettings::ColLvl,  &ColorSettings::ColLvlShadow,
};

struct Preset {
    const char* name;
    u32 colors[CColorsDialog::kColorCount]; // by ColorIndex, as 0xBBGGRR
};

// With red in the low byte, 0x0000FF is pure red and 0x00FFFF is yellow.
constexpr Preset kPresets[] = {
    {"Blue", {0x200000, 0xC8A000, 0x404020, 0x0000FF, 0x00FFFF, 0x00B400, 0x404020}},
    {"LCD", {0x408080, 0x000000, 0x606060, 0x000080, 0x000000, 0x000000, 0x606060}},
    {"Standerd", {0xFFFFFF, 0x000000, 0x808080, 0x0000FF, 0x00FFFF, 0x00B400, 0x808080}},
};

// The very name if it is there, else the first that begins with it in any letter case, else "none".
int FindBitmap(const std::vector<std::string>& names, const std::string& wanted) {
    auto found = std::ranges::find(names, wanted);
    // With the names "", "Foo.bmp" and "foobar.bmp", a wanted "foo" has no exact match and gets
    // index 1.
    if (found == names.end())
        found =
            std::ranges::find_if(names, [&](const auto& name) { return ToLower(name).starts_with(ToLower(wanted)); });
    // Entry 0 is the empty name, so it serves both a setting without a bitmap and a name that is
    // no longer found.
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

// Both groups get the same columns.
QGridLayout* CreateColorGrid(QWidget* group) {
    auto* grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(0, group->fontMetrics().horizontalAdvance("BackGround") + 8);
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

// The name list starts with one empty string, which stands for "none". The dialog keeps a
// reference to `settings`, which must outlive it.
CColorsDialog::CColorsDialog(ColorSettings& settings, const std::filesystem::path& programDirectory, QWidget* parent)
    : CEndsHidden(parent), m_settings(settings), m_bitmapNames(1) {
    setWindowTitle("Colors");
    for (const std::filesystem::path& file : FilesInFolder(ResolvePath("bitmap", programDirectory))) {
        if (ToLower(file.native()).ends_with(".bmp"))
            m_bitmapNames.push_back(file.filename());
    }

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(12);
    // The two colour groups between them create every swatch, and the window group the bitmap
    // controls. ApplyPreset and accept use all of these without checking, so none may be left out.
    grid->addWidget(CreateWindowGroup(), 0, 0);
    grid->addWidget(CreateLevelMeterGroup(), 1, 0);
    grid->addWidget(CreatePresetGroup(), 1, 1);
    QLayout* buttons = CreateOkCancel(this, Qt::Vertical);
    buttons->setSpacing(6);
    grid->addLayout(buttons, 0, 1);
}

QWidget* CColorsDialog::CreateWindowGroup() {
    auto* group = new QGroupBox("Window");
    QGridLayout* grid = CreateColorGrid(group);
    AddColorRow(grid, "Text", TEXT);
    AddColorRow(grid, "Shadow", SHADOW);
    AddColorRow(grid, "BackGround", BACK);

    m_pBitmap = new QComboBox;
    m_pBitmap->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon); // a long name widens nothing
    // Items are added in the order of m_bitmapNames, so that an index in the box is also one in
    // the list.
    for (const std::string& name : m_bitmapNames)
        m_pBitmap->addItem(name.empty() ? "none" : ToQString(name));
    m_pBitmap->setCurrentIndex(FindBitmap(m_bitmapNames, m_settings.Bitmap));
    m_pSyncRomName = CreateCheckBox("change romname bitmap", m_settings.BGSyncRomname);

    const int row = grid->rowCount();
    grid->addWidget(new QLabel("BG Bitmap"), row, 0);
    grid->addWidget(m_pBitmap, row, 1, 1, 2);
    grid->addWidget(m_pSyncRomName, row + 1, 1, 1, 2);
    return group;
}

QWidget* CColorsDialog::CreateLevelMeterGroup() {
    auto* group = new QGroupBox("LevelMeter");
    QGridLayout* grid = CreateColorGrid(group);
    AddColorRow(grid, "Hi Level", LEVEL_HI);
    AddColorRow(grid, "Mid Level", LEVEL_MID);
    AddColorRow(grid, "Low Level", LEVEL_LOW);
    AddColorRow(grid, "Shadow", LEVEL_SHADOW);
    return group;
}

QWidget* CColorsDialog::CreatePresetGroup() {
    auto* group = new QGroupBox("Preset");
    auto* column = new QVBoxLayout(group);
    for (int row = 0; row < std::ssize(kPresets); ++row) {
        QPushButton* button = CreateButton(kPresets[row].name);
        // The row is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, row] { ApplyPreset(row); });
        column->addWidget(button);
    }
    return group;
}

void CColorsDialog::AddColorRow(QGridLayout* grid, const QString& label, int index) {
    m_swatches[index] = new CColorSwatch(m_settings.*kColorSettings[index]);
    QPushButton* button = CreateButton("set...");
    connect(button, &QPushButton::clicked, this, [this, index] { PickColor(index); });

    // An empty QGridLayout already reports one row, so rowCount alone would leave row 0 blank.
    // After the first row it gives 1, then 2.
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(m_swatches[index], row, 1);
    grid->addWidget(button, row, 2);
}

void CColorsDialog::PickColor(int index) {
    auto& picker = m_lastPicker.Open<CEndsHidden<QColorDialog>>(ToQColor(m_swatches[index]->GetColor()), this);
    // Cancelling the picker leaves the swatch as it was.
    if (picker.exec() == QDialog::Accepted)
        m_swatches[index]->SetColor(FromQColor(picker.currentColor()));
}

void CColorsDialog::ApplyPreset(int row) {
    for (int index = 0; index < kColorCount; ++index)
        m_swatches[index]->SetColor(kPresets[row].colors[index]);
    // A preset also drops the bitmap by choosing "none", but leaves the check box alone.
    m_pBitmap->setCurrentIndex(0);
}

// The only place that writes to the settings. The base call comes last, so they are complete when
// the dialog reports that it was accepted.
void CColorsDialog::accept() {
    for (int index = 0; index < kColorCount; ++index)
        m_settings.*kColorSettings[index] = m_swatches[index]->GetColor();
    // The index is valid even when the folder has no bitmaps, because "none" is in the list.
    m_settings.Bitmap = m_bitmapNames[m_pBitmap->currentIndex()];
    m_settings.BGSyncRomname = m_pSyncRomName->isChecked();
    QDialog::accept();
}

} // namespace vorna
