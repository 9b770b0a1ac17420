// Playback through a QAudioSink reading the samples from a buffer in memory; the sink plays on
// Qt's side, so Play returns as soon as it has started.
#include "speech/soundplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>

#include <memory>

namespace varlenc {
namespace {

class TQtPlayer final : public TPlayer {
public:
    TQtPlayer() : Device_(QMediaDevices::defaultAudioOutput()) {}
    TQtPlayer(const TQtPlayer&) = delete;
    TQtPlayer& operator=(const TQtPlayer&) = delete;
    ~TQtPlayer() override { Stop(); }

    void Play(TUtterance utterance) override {
        const TSound& sound = utterance.Sound;
        if (Device_.isNull() || sound.Samples.empty() || sound.SampleRate <= 0) {
            return;
        }
        Stop();
        QAudioFormat format;
        format.setSampleRate(sound.SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        Bytes_ = QByteArray(reinterpret_cast<const char*>(sound.Samples.data()),
                            static_cast<qsizetype>(sound.Samples.size() * sizeof(std::int16_t)));
        Buffer_.setBuffer(&Bytes_);
        Buffer_.open(QIODevice::ReadOnly);
        Sink_ = std::make_unique<QAudioSink>(Device_, format);
        // At the end of the buffer the sink idles with the device open; it is closed instead.
        QAudioSink* sink = Sink_.get();
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
            if (state == QAudio::IdleState) {
                sink->stop();
            }
        });
        sink->start(&Buffer_);
    }

    std::string Problem() const override {
        return Device_.isNull() ? std::string(NoSoundOutputText) : std::string();
    }

private:
    void Stop() {
        if (Sink_) {
            Sink_->stop();
            Sink_.reset();
        }
        Buffer_.close();
    }

    QAudioDevice Device_;
    QByteArray Bytes_;
    QBuffer Buffer_;
    std::unique_ptr<QAudioSink> Sink_;
};

} // namespace

std::unique_ptr<TPlayer> MakeSoundPlayer() {
    return std::make_unique<TQtPlayer>();
}

} // namespace varlenc
