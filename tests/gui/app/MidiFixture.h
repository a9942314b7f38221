// A one-note MIDI file of half a second for the music tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A one-note MIDI file of half a second (one quarter note at 120 bpm).
namespace midifixture {

inline QByteArray halfSecondTune()
{
    const unsigned char bytes[] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
        'M', 'T', 'r', 'k', 0, 0, 0, 16,
        0x00, 0xC0, 0x00,             // piano
        0x00, 0x90, 0x3C, 0x64,       // note on
        0x83, 0x60, 0x80, 0x3C, 0x00, // 480 ticks later: note off
        0x00, 0xFF, 0x2F, 0x00,       // end of track
    };
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

inline bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace midifixture
