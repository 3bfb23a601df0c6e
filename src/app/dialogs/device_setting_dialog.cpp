/*
 * Fills a dialog from the player settings and, on OK, checks the two buffer values before it
 * writes anything back. The constructor sorts its own list of device names before filling the
 * device box, so an index in the box is also an index in m_deviceNames, which accept() relies on.
 * Each buffer value has a slider and an edit, but only the edits are kept as members and read at
 * the end.
 */
#include "app/dialogs/device_setting_dialog.h"

#include "app/controls.h"
#include "app/dialogs/message_box.h"
#include "app/qt_text.h"
#include "app/settings_file.h"
#include "common/text.h"
#include "platform/sound_device.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>

#include <algorithm>

namespace vorna {

namespace {

// Listed in this order; the first is the fallback for a saved rate that is not here.
constexpr int kRates[] = {44'100, 22'050, 33'075, 11'025};

void AddHeading(QBoxLayout* column, const QString& text) {
    if (column->count() > 0)
        column->addSpacing(6);
    column->addWidget(new QLabel(text));
}

// A slider and an edit that follow each other. The edit is what counts.
QLineEdit* AddBufferControls(QBoxLayout* column, const QString& heading, int value) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(heading);
    slider->setRange(kMinWaveBuf, kMaxWaveBuf);
    slider->setPageStep(4);
    slider->setValue(value);

    auto* edit = new QLineEdit(QString::number(value));
    edit->setObjectName(heading);
    // The pattern keeps out signs and letters but lets an empty text and numbers outside the range
    // through, so CheckRange() has to judge the value on OK.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    FitEditTo(edit, "0000");

    QObject::connect(slider, &QSlider::valueChanged, edit, [edit](int n) { edit->setText(QString::number(n)); });
    QObject::connect(edit, &QLineEdit::textEdited, slider, [slider](const QString& text) {
        // The slider clamps what it is given. Unblocked, it would send the clamped number back
        // through valueChanged and overwrite the text while the user is still typing it.
        const QSignalBlocker keepText(slider);
        slider->setValue(text.toInt());
    });

    auto* row = new QHBoxLayout;
    row->addWidget(slider);
    row->addWidget(edit);
    AddHeading(column, heading);
    column->addLayout(row);
    return edit;
}

} // namespace

CDeviceSettingDialog::CDeviceSettingDialog(PlayerSettings& settings, std::vector<std::string> deviceNames,
                                           QWidget* parent)
    : CEndsHidden(parent), m_settings(settings), m_deviceNames(std::move(deviceNames)) {
    setWindowTitle("DeviceSetting");

    std::ranges::stable_sort(m_deviceNames, {}, [](const std::string& name) { return ToLower(name); });
    m_pDevice = new QComboBox;
    m_pDevice->setObjectName("device");
    m_pDevice->setPlaceholderText(CSoundDevice::kDefaultName);
    m_pDevice->setMinimumContentsLength(24);
    m_pDevice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const std::string& name : m_deviceNames)
        m_pDevice->addItem(ToQString(name));
    // The match is exact, case included. A name that is not listed gives -1, which shows the
    // placeholder and which accept() takes as no device chosen.
    const auto device = std::ranges::find(m_deviceNames, settings.DeviceName);
    m_pDevice->setCurrentIndex(device == m_deviceNames.end() ? -1 : static_cast<int>(device - m_deviceNames.begin()));

    m_pRate = new QComboBox;
    m_pRate->setObjectName("rate");
    for (const int rate : kRates)
        m_pRate->addItem(QString::number(rate), rate);
    // findData() gives -1 for a rate that is not offered, so a saved 48000 selects index 0, which
    // is 44100.
    m_pRate->setCurrentIndex(std::max(m_pRate->findData(settings.SamplingRate), 0));
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(m_pRate, 1);
    rateRow->addWidget(new QLabel("Hz"), 1);

    auto* column = new QVBoxLayout;
    AddHeading(column, "DirectSound Device");
    column->addWidget(m_pDevice);
    AddHeading(column, "Sampling Rate");
    column->addLayout(rateRow);
    m_pBlockTime = AddBufferControls(column, "Timer Interval", settings.WaveBufTime);
    m_pBlockCount = AddBufferControls(column, "Buffer Size", settings.WaveBufBlock);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(column);
    layout->addSpacing(6);
    layout->addLayout(CreateOkCancel(this, Qt::Vertical));
}

void CDeviceSettingDialog::accept() {
    // Both checks come before the first write, so a refused value leaves all the settings as they
    // were. If the first fails, the second is not run and only one box appears.
    if (!CheckRange(m_pBlockTime) || !CheckRange(m_pBlockCount))
        return;
    m_settings.DeviceName = m_pDevice->currentIndex() < 0 ? "" : m_deviceNames[m_pDevice->currentIndex()];
    m_settings.SamplingRate = m_pRate->currentData().toInt();
    m_settings.WaveBufTime = m_pBlockTime->text().toInt();
    m_settings.WaveBufBlock = m_pBlockCount->text().toInt();
    QDialog::accept();
}

bool CDeviceSettingDialog::CheckRange(QLineEdit* edit) {
    if (InRange(edit->text().toInt(), kMinWaveBuf, kMaxWaveBuf))
        return true;
    ShowMessageBox(m_lastBox, QMessageBox::Warning, this, "VORNA",
                   QString("Please enter a number from %1 to %2.").arg(kMinWaveBuf).arg(kMaxWaveBuf));
    // The refused text is selected, so the next digit typed replaces it.
    edit->setFocus();
    edit->selectAll();
    return false;
}

} // namespace vorna
