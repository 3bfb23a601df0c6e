/*
 * Builds a row of controls for each mixer stream and writes the user's changes straight to the
 * host. Attach copies the streams' state under the lock, then makes the strips from that copy;
 * from then on the strips only write, so a change made elsewhere shows after the next Attach.
 * Their handlers keep references to the host and the lock.
 */
#include "app/tools/mixing_window.h"

#include "app/controls.h"
#include "app/qt_text.h"
#include "host/board_host.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace vorna {

namespace {

struct StripStream {
    QString name;
    int index = 0;
    bool mute = false;
    int percent = 0;
};

std::vector<StripStream> ListStreams(const CBoardHost& host, std::recursive_mutex& lock) {
    // One hold of the lock covers the count and all the values, so they belong to the same moment.
    const std::lock_guard guard(lock);
    std::vector<StripStream> streams;
    for (int i = 0; i < host.GetStreamCount(); ++i)
        streams.push_back(
            {ToQString(host.GetStreamName(i)), i, host.GetStreamMute(i), host.GetStreamMixVolume(i) * 100 / kUnity});
    return streams;
}

class CMixingStrip final : public QWidget {
public:
    CMixingStrip(CBoardHost& host, std::recursive_mutex& lock, const StripStream& stream, const QString& widestName) {
        // Copied for the handlers, since stream refers to an element of a vector that ends with
        // Attach.
        const int index = stream.index;
        QCheckBox* sounding = CreateCheckBox("", !stream.mute);
        connect(sounding, &QCheckBox::toggled, this, [&host, &lock, index](bool on) {
            const std::lock_guard guard(lock);
            host.SetStreamMute(index, !on);
        });

        QLineEdit* percentage = CreateStripField(QString::number(stream.percent), "100");
        percentage->setAlignment(Qt::AlignRight);

        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setPageStep(10);
        slider->setValue(stream.percent);
        slider->setMinimumWidth(112);
        // Connected after setValue, so that the rounded starting percentage is not written back
        // over the host's exact volume.
        connect(slider, &QSlider::valueChanged, this, [&host, &lock, index, percentage](int value) {
            percentage->setText(QString::number(value));
            const std::lock_guard guard(lock);
            host.SetStreamMixVolume(index, value * kUnity / 100);
        });

        QBoxLayout* row = CreateStripRow(this);
        row->addWidget(sounding);
        row->addWidget(slider);
        row->addWidget(percentage);
        row->addWidget(new QLabel("%"));
        row->addWidget(CreateStripField(stream.name, widestName));
    }
};

} // namespace

void CMixingWindow::Attach(CBoardHost& host, std::recursive_mutex& lock) {
    const std::vector<StripStream> streams = ListStreams(host, lock);
    std::vector<QWidget*> strips;
    // LongestName needs at least one record, and the loop body calls it only when there is one.
    for (const StripStream& stream : streams)
        strips.push_back(new CMixingStrip(host, lock, stream, LongestName(streams)));
    SetStrips(strips);
}

} // namespace vorna
