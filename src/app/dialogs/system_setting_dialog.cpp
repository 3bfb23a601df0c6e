/*
 * Builds the dialog from the current settings and copies the widgets back into them when OK passes
 * its check. The constructor fills every widget through the two group builders, and from then on
 * the widgets alone hold what the user changes. accept() validates the port before it writes
 * anything, so a refused OK leaves all the settings as they were, and so does Cancel.
 */
#include "app/dialogs/system_setting_dialog.h"

#include "app/controls.h"
#include "app/dialogs/message_box.h"
#include "app/qt_text.h"
#include "app/settings_file.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdlib>

namespace vorna {

namespace {

// The first two are also the values of OPLEmuKind.
enum OplChoice { OPL_TABLE_ENGINE, OPL_SAMPLED_DRUMS, OPL_REAL_CHIP };

constexpr int kMaxWavDirLength = 1024;

// The edit gets its parent when the layout takes it in, so the returned pointer belongs to the
// dialog's widget tree. The limit is set before the text, which is therefore cut to it.
QLineEdit* AddDirectoryEdit(QLayout* column, const QString& heading, const std::string& value, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(heading);
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(46 * edit->fontMetrics().averageCharWidth());
    edit->setText(ToQString(value));
    // Shows the start of a long list, as setText leaves the cursor at the end.
    edit->setCursorPosition(0);
    column->addWidget(new QLabel(heading));
    column->addWidget(edit);
    return edit;
}

// A name that the user has left alone keeps its bytes, which need not be UTF-8.
void StoreDirectory(const QLineEdit* edit, std::string& value) {
    // The stored name is cut as the edit cut it. A name of 1100 characters in an edit limited to
    // 1024 thus still counts as unchanged and stays whole; without the cut, OK would shorten it.
    if (edit->text() != ToQString(value).left(edit->maxLength()))
        value = edit->text().toStdString();
}

} // namespace

CSystemSettingDialog::CSystemSettingDialog(PlayerSettings& settings, bool softwareOplOnly, QWidget* parent)
    : CEndsHidden(parent), m_settings(settings) {
    setWindowTitle("SystemSetting");
    m_pRomCheck = CreateCheckBox("RomCheck Enable", settings.RomCheck);
    m_pListTitle = CreateCheckBox("TitleTextEnumerateEnable", settings.ListTitle);

    auto* column = new QVBoxLayout;
    column->addWidget(CreateDirectoryGroup());
    column->addWidget(m_pRomCheck);
    column->addWidget(m_pListTitle);
    column->addSpacing(6);
    column->addWidget(CreateOplGroup(softwareOplOnly));

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(column);
    layout->addSpacing(6);
    layout->addLayout(CreateOkCancel(this, Qt::Vertical));
}

QWidget* CSystemSettingDialog::CreateDirectoryGroup() {
    auto* group = new QGroupBox("DIRs");
    auto* column = new QVBoxLayout(group);
    m_pRomsDir = AddDirectoryEdit(column, "ROM directories", m_settings.RomsDir, kMaxDirectoryListLength);
    m_pZipRomsDir = AddDirectoryEdit(column, "ZIP directories", m_settings.ZipRomsDir, kMaxDirectoryListLength);
    m_pWavDir = AddDirectoryEdit(column, "WAV directory", m_settings.WavDir, kMaxWavDirLength);
    return group;
}

QWidget* CSystemSettingDialog::CreateOplGroup(bool softwareOplOnly) {
    auto* group = new QGroupBox("OPL Emulation");
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(0, 1);

    m_pOplChoice = new QButtonGroup(group);
    // `choice` is both the button's id and its grid row, so the labels must stay in the order of
    // OplChoice. It goes up only in the last use of each round.
    for (int choice = 0; const char* label : {"Table Engine", "Brekko's Engine", "Via SoundBlaster"}) {
        auto* button = new QRadioButton(label);
        m_pOplChoice->addButton(button, choice);
        grid->addWidget(button, choice++, 0);
    }
    // Any stored value other than OPL_SAMPLED_DRUMS falls back to the table engine, so button() is
    // not asked for an id that does not exist.
    const int engine = m_settings.OPLEmuKind == OPL_SAMPLED_DRUMS ? OPL_SAMPLED_DRUMS : OPL_TABLE_ENGINE;
    m_pOplChoice->button(m_settings.OPLSoftEmu ? engine : OPL_REAL_CHIP)->setChecked(true);
    m_pOplChoice->button(OPL_REAL_CHIP)->setEnabled(!softwareOplOnly);

    m_pPort = new QLineEdit(QString::asprintf("%03x", m_settings.SBport));
    m_pPort->setObjectName("port");
    m_pPort->setMaxLength(4);
    FitEditTo(m_pPort, "DDDD");
    grid->addWidget(new QLabel("Port:"), OPL_REAL_CHIP, 1);
    grid->addWidget(m_pPort, OPL_REAL_CHIP, 2);

    m_pVolumeAdjust = CreateCheckBox("VolumeAdjustEnable", m_settings.OPLVolAdj);
    m_pVolumeAdjust->setEnabled(!softwareOplOnly);
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(m_pVolumeAdjust);
    // A column span of -1 reaches to the grid's right edge, below the port as well.
    grid->addLayout(indented, OPL_REAL_CHIP + 1, 0, 1, -1);
    return group;
}

void CSystemSettingDialog::accept() {
    // Text that does not start with a hexadecimal number gives 0 and is refused below: 220 becomes
    // 0x220, while xyz becomes 0. The edit's limit of four characters keeps the value from
    // exceeding FFFF.
    const u16 port = static_cast<u16>(std::strtol(qPrintable(m_pPort->text()), nullptr, 16));
    if (port == 0) {
        ShowMessageBox(m_lastBox, QMessageBox::Warning, this, "VORNA", "Please enter PORTADDRESS.(hex)");
        m_pPort->setFocus();
        m_pPort->selectAll();
        return;
    }

    m_settings.SBport = port;
    StoreDirectory(m_pRomsDir, m_settings.RomsDir);
    StoreDirectory(m_pZipRomsDir, m_settings.ZipRomsDir);
    StoreDirectory(m_pWavDir, m_settings.WavDir);
    m_settings.RomCheck = m_pRomCheck->isChecked();
    m_settings.ListTitle = m_pListTitle->isChecked();
    m_settings.OPLSoftEmu = m_pOplChoice->checkedId() != OPL_REAL_CHIP;
    // With the real chip chosen, OPLEmuKind is left alone, so the software engine used before is
    // remembered for a later switch back.
    if (m_settings.OPLSoftEmu)
        m_settings.OPLEmuKind = m_pOplChoice->checkedId();
    m_settings.OPLVolAdj = m_pVolumeAdjust->isChecked();
    QDialog::accept();
}

} // namespace vorna
