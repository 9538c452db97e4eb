/*
 * Plays a list of sound files one after another, with a new effect for each. An effect that stops
 * or fails starts the next waiting file, and a new list replaces the files still waiting.
 */
#include "platform/devices/speaker.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace mensaro {
namespace {

class EffectSpeaker : public Speaker {
public:
    void Play(const QStringList& wav_files) override {
        if (QMediaDevices::defaultAudioOutput().isNull()) return;
        waiting_ = wav_files;
        waiting_.removeIf([](const QString& file) { return !QFileInfo::exists(file); });
        PlayNext();
    }

private:
    void PlayNext() {
        if (waiting_.isEmpty()) return;
        effect_ = std::make_unique<QSoundEffect>();
        QSoundEffect* effect = effect_.get();
        // The effect is also the receiver of the queued call, so a call still pending when a new
        // list replaces the effect is dropped with it and skips no file.
        const auto go_on_if = [this, effect](bool over) {
            // Queued, because going on destroys the effect that is signalling.
            if (over)
                QMetaObject::invokeMethod(
                    effect, [this] { PlayNext(); }, Qt::QueuedConnection);
        };
        effect->setSource(QUrl::fromLocalFile(waiting_.takeFirst()));
        // This signal also comes when playing starts, so only the change to silence counts.
        QObject::connect(effect, &QSoundEffect::playingChanged, [=] { go_on_if(!effect->isPlaying()); });
        QObject::connect(effect, &QSoundEffect::statusChanged,
                         [=] { go_on_if(effect->status() == QSoundEffect::Error); });
        effect->play();
    }

    QStringList waiting_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

std::shared_ptr<Speaker> SystemSpeaker() {
    return std::make_shared<EffectSpeaker>();
}

}  // namespace mensaro
