/*
 * Opens the default microphone and speaker as 16-bit mono streams and moves samples between them
 * and the caller's buffers. The constructor looks the devices up once; each open call then wraps a
 * copy of the found device in a new stream object, which carries no sound until its start
 * succeeds. Callers count in samples while Qt counts in bytes, so the read and write paths convert
 * by a factor of two.
 */
#include "core/runtime/QtAudioDevices.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace {

QAudioFormat monoFormat(int rate) {
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

class QtAudioInput : public qv::audio::IAudioInput {
public:
    explicit QtAudioInput(QAudioDevice d) : device_(std::move(d)) {}
    ~QtAudioInput() override { stop(); }
    bool start(int rate) override {
        const QAudioFormat f = monoFormat(rate);
        // There is no resampling here: a rate the device does not support makes the start fail.
        if (!device_.isFormatSupported(f)) return false;
        source_ = std::make_unique<QAudioSource>(device_, f);
        io_ = source_->start();
        return io_ != nullptr;
    }
    int read(std::int16_t* out, int max) override {
        if (!io_) return 0;
        // Asking for 480 samples requests 960 bytes; an error (-1) and an empty device both come
        // back as 0 samples.
        const qint64 n = io_->read(reinterpret_cast<char*>(out), qint64(max) * 2);
        return n > 0 ? int(n / 2) : 0;
    }
    void stop() override {
        if (source_) source_->stop();
        // The source owns the device behind this pointer, so the pointer is cleared before the
        // source is destroyed. Later reads then return 0, and a second stop does nothing.
        io_ = nullptr;
        source_.reset();
    }

private:
    QAudioDevice device_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* io_ = nullptr;
};

class QtAudioOutput : public qv::audio::IAudioOutput {
public:
    explicit QtAudioOutput(QAudioDevice d) : device_(std::move(d)) {}
    ~QtAudioOutput() override { stop(); }
    bool start(int rate) override {
        const QAudioFormat f = monoFormat(rate);
        if (!device_.isFormatSupported(f)) return false;
        sink_ = std::make_unique<QAudioSink>(device_, f);
        // A short device buffer: the jitter buffer in front of it holds the rest.
        sink_->setBufferSize(rate * 2 / 10);
        io_ = sink_->start();
        return io_ != nullptr;
    }
    int writable() override { return sink_ && io_ ? int(sink_->bytesFree() / 2) : 0; }
    int write(const std::int16_t* in, int n) override {
        if (!io_) return 0;
        // May take fewer samples than offered; the caller learns the accepted count from the
        // result.
        const qint64 w = io_->write(reinterpret_cast<const char*>(in), qint64(n) * 2);
        return w > 0 ? int(w / 2) : 0;
    }
    void stop() override {
        if (sink_) sink_->stop();
        io_ = nullptr;
        sink_.reset();
    }

private:
    QAudioDevice device_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
};

}  // namespace

QtAudioDevices::QtAudioDevices()
    : input_(QMediaDevices::defaultAudioInput()), output_(QMediaDevices::defaultAudioOutput()) {
    for (const auto& d : QMediaDevices::audioInputs()) inputs_ << d.description();
}

std::unique_ptr<qv::audio::IAudioInput> QtAudioDevices::openMicrophone() {
    // Null means there is no default device.
    if (input_.isNull()) return nullptr;
    return std::make_unique<QtAudioInput>(input_);
}

std::unique_ptr<qv::audio::IAudioOutput> QtAudioDevices::openSpeaker() {
    if (output_.isNull()) return nullptr;
    return std::make_unique<QtAudioOutput>(output_);
}
