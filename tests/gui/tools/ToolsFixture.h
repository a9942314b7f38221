// Helpers of the tools dialog tests: a recording wave output and a data directory.
#pragma once

#include "../FixtureWrites.h"

#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "gui/app/AppContext.h"
#include "gui/app/Sound.h"
#include "gui/dialogs/MessageDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

// The control of `dialog` with this object name; a missing one ends the run,
// since every later check would be meaningless.
template <class T>
T *control(const QObject &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(dialog.objectName()));
    return found;
}

// Plays nothing; remembers which files were started, and finishes the
// current one when told to.
class RecordingOutput : public tarvo::WaveOutput {
public:
    bool start(const QString &path) override
    {
        if (!QFileInfo(path).isFile())
            return false;
        started << QFileInfo(path).fileName();
        m_playing = true;
        return true;
    }
    void stop() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }
    // The current file plays to its end.
    void finish()
    {
        m_playing = false;
        emit finished();
    }
    // Clip numbers of the files started so far.
    QList<int> clips() const
    {
        QList<int> out;
        for (const QString &name : started)
            out << name.section(QLatin1Char('.'), 0, 0).toInt();
        return out;
    }

    QStringList started;

private:
    bool m_playing = false;
};

// A data directory with empty tables, the dialog frame pictures and the
// voice clips, and a program context over it.
class ToolsFixture {
public:
    ToolsFixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        const std::string data = dir.path().toStdString() + "/DATA/";
        must(tarvo::Database::createAll(data));
        must(ctx.database.open(data));
        ctx.dirs.data = data;
        ctx.dirs.sound = data;
        ctx.dialogs.dataDirectory = qdata();
        ctx.dialogs.referenceRect = QRect(0, 0, 1000, 760);
        ctx.dialogs.fatalError = [](const QString &) {};
        for (const char *edge : {"O", "U", "R", "L"})
            picture(QSize(40, 40), Qt::darkCyan).save(qdata() + QStringLiteral("ORI_F") + QLatin1String(edge)
                                                      + QStringLiteral(".BMP"));
        for (int n : {4, 5, 7, 9, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}) {
            QFile clip(qdata() + QString::number(n) + QStringLiteral(".WAV"));
            clip.open(QIODevice::WriteOnly);
            clip.write("RIFF");
        }
        auto recording = std::make_unique<RecordingOutput>();
        output = recording.get();
        sounds = std::make_unique<tarvo::SoundEffects>(qdata(), std::move(recording));
        sounds->enable(true);
        ctx.sounds = sounds.get();
        messages = std::make_unique<tarvo::MessageDialog>(ctx.dialogs);
    }

    QString qdata() const { return dir.path() + QStringLiteral("/DATA/"); }

    static QImage picture(const QSize &size, Qt::GlobalColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    int addIngredient(int code, const std::string &name, int proof, int kind, int menge = 0)
    {
        tarvo::Ingredient i;
        i.index = code;
        i.name = name;
        i.alkohol = proof;
        i.kennung = kind;
        i.menge = menge;
        tarvo::IngredientTable &zu = ctx.database.ingredients();
        mustAppend(zu.table(), [&] { return zu.write(i); });
        return static_cast<int>(zu.table().recNo());
    }

    int addRecipe(const std::string &name, int alk, const std::vector<tarvo::IngredientSlot> &lines)
    {
        const auto cells = tarvo::EncodeIngredients(lines);
        tarvo::Recipe r;
        r.name = name;
        r.alk = alk;
        r.z = cells->z;
        r.zmenge = cells->zmenge;
        tarvo::RecipeTable &re = ctx.database.recipes();
        mustAppend(re.table(), [&] { return re.write(r, false); });
        return static_cast<int>(re.table().recNo());
    }

    // Answers the next message box with OK and keeps its text.
    void answerNextMessage()
    {
        QTimer::singleShot(0, messages.get(), [this] {
            QTRY_VERIFY(messages->isVisible());
            shownMessages << messages->textLabel()->text();
            messages->done(tarvo::mrOk);
        });
    }

    QTemporaryDir dir;
    tarvo::AppContext ctx;
    RecordingOutput *output = nullptr;
    std::unique_ptr<tarvo::SoundEffects> sounds;
    std::unique_ptr<tarvo::MessageDialog> messages;
    QStringList shownMessages;
};
