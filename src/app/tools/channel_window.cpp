/*
 * Builds one strip of check boxes for each channel group of the host's sound chips and sends their
 * state back as bit masks. Attach first lists the groups under the lock, then creates the strips.
 * Each strip keeps references to the host and the lock, and on a change sends all its boxes at
 * once.
 */
#include "app/tools/channel_window.h"

#include "app/controls.h"
#include "app/qt_text.h"
#include "host/board_host.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace vorna {

namespace {

// One group of one chip's channels.
struct StripChannels {
    QString name;
    int chip = 0;
    int first = 0; // its lowest bit in the chip's mask
    int count = 0;
};

std::vector<StripChannels> ListGroups(const CBoardHost& host, std::recursive_mutex& lock) {
    const std::lock_guard guard(lock);
    std::vector<StripChannels> groups;
    for (int chip = 0; chip < host.GetChipCount(); ++chip) {
        // The groups of a chip share one mask, laid end to end: after a group of 6 channels the
        // next starts at bit 6.
        int first = 0;
        for (const ChannelGroup& group : host.GetChipGroups(chip)) {
            groups.push_back(
                {ToQString(host.GetChipName(chip)) + ' ' + ToQString(group.name), chip, first, group.channels});
            first += group.channels;
        }
    }
    return groups;
}

class CChannelStrip final : public QWidget {
public:
    CChannelStrip(CBoardHost& host, std::recursive_mutex& lock, const StripChannels& channels,
                  const QString& widestName)
        : m_host(host), m_lock(lock), m_nChip(channels.chip), m_nFirst(channels.first) {
        QLineEdit* name = CreateStripField(channels.name, widestName);
        auto* invert = new QToolButton;
        invert->setText("*");
        invert->setFixedSize(name->sizeHint().height(), name->sizeHint().height());
        connect(invert, &QToolButton::clicked, this, &CChannelStrip::Invert);

        QBoxLayout* row = CreateStripRow(this);
        row->addWidget(invert);
        row->addWidget(name);
        for (int i = 0; i < channels.count; ++i) {
            m_boxes.push_back(CreateCheckBox("", true));
            // clicked, not toggled: it is not emitted when Invert toggles the boxes in code, so an
            // inversion reaches the host as one call instead of one per box.
            connect(m_boxes.back(), &QCheckBox::clicked, this, &CChannelStrip::SendMuteMask);
            row->addWidget(m_boxes.back());
        }
        row->addStretch();
    }

private:
    void Invert() {
        for (QCheckBox* box : m_boxes)
            box->toggle();
        SendMuteMask();
    }

    void SendMuteMask() {
        u32 sounding = 0;
        u32 mask = 0;
        // With m_nFirst 6 and three boxes, the middle one unchecked, mask is 0x1C0 and sounding
        // 0x140. The mask marks the bits this strip speaks for.
        for (u32 bit = 1u << m_nFirst; const QCheckBox* box : m_boxes) {
            mask |= bit;
            if (box->isChecked())
                sounding |= bit;
            bit <<= 1;
        }
        // Taken only for the call, once both masks are complete, because rendering may hold the
        // same lock.
        const std::lock_guard guard(m_lock);
        m_host.SetChipChannelMask(m_nChip, static_cast<int>(sounding), static_cast<int>(mask));
    }

    CBoardHost& m_host;
    std::recursive_mutex& m_lock;
    const int m_nChip;
    const int m_nFirst;
    std::vector<QCheckBox*> m_boxes;
};

} // namespace

void CDeviceChannelWindow::Attach(CBoardHost& host, std::recursive_mutex& lock) {
    // ListGroups has released the lock by the time the widgets are made. All names are needed
    // first, since each strip is given the longest of them.
    const std::vector<StripChannels> groups = ListGroups(host, lock);
    std::vector<QWidget*> strips;
    for (const StripChannels& group : groups)
        strips.push_back(new CChannelStrip(host, lock, group, LongestName(groups)));
    SetStrips(strips);
}

} // namespace vorna
