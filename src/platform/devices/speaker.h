// Plays sound files.
#pragma once

#include <QStringList>

#include <memory>

namespace mensaro {

class Speaker {
public:
    virtual ~Speaker() = default;

    // Returns at once, and plays the files one after the other in place of whatever was still to play. Files
    // that are missing are skipped; without an audio device nothing happens.
    virtual void Play(const QStringList& wav_files) = 0;
};

std::shared_ptr<Speaker> SystemSpeaker();

}  // namespace mensaro
