// A program directory in a temporary folder, with data, pictures and a settings file.
#pragma once

#include "../FixtureWrites.h"

#include "core/config/CategoryLists.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

// A program directory in a temporary folder: DATA/ with empty tables, the
// category lists, the placeholder photo and the frame pictures every motif
// needs, plus a settings file standing in for the registry.
class ProgramFixture {
public:
    ProgramFixture()
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("DATA"));
        root.mkpath(QStringLiteral("PIC/05"));
        root.mkpath(QStringLiteral("OWN"));
        must(tarvo::Database::createAll(data()));
        must(tarvo::writeCategoryLists(data() + "KA.DAT", {{"Sour", "Highball"}, {"fruity", "dry"}}));
        picture(QSize(140, 200), Qt::gray).save(qdata() + QStringLiteral("DEFAULT.BMP"));
        for (const char *set : {"ORI_D", "BEACH_D", "TOP_D", "ORI_F", "BEA2_F", "LOW_D", "LOW_F"})
            framePictures(QString::fromLatin1(set));
    }

    std::string root() const { return QDir(dir.path()).absolutePath().toStdString() + "/"; }
    std::string data() const { return root() + "DATA/"; }
    QString qdata() const { return QString::fromStdString(data()); }
    QString settingsFile() const { return dir.filePath(QStringLiteral("settings.ini")); }

    // A hash over the names and bytes of every file below DATA/.
    QByteArray dataHash() const { return treeHash(qdata()); }

    // A hash over the names and bytes of every file below `folder`.
    static QByteArray treeHash(const QString &folder)
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &f : files) {
            QFile file(f);
            hash.addData(f.toUtf8());
            if (file.open(QIODevice::ReadOnly))
                hash.addData(file.readAll());
            else
                hash.addData(QByteArrayLiteral("(unreadable)"));
        }
        return hash.result();
    }

    static QImage picture(const QSize &size, const QColor &colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // Distinct colours per edge, so painted pixels tell where they came from.
    void framePictures(const QString &set)
    {
        picture(QSize(300, 50), Qt::red).save(qdata() + set + QStringLiteral("O.BMP"));
        picture(QSize(300, 20), Qt::green).save(qdata() + set + QStringLiteral("U.BMP"));
        picture(QSize(20, 100), Qt::blue).save(qdata() + set + QStringLiteral("R.BMP"));
        picture(QSize(20, 100), Qt::yellow).save(qdata() + set + QStringLiteral("L.BMP"));
    }

    struct Line {
        int code;
        int quantity;
    };

    // Writes the tables: ingredients and one garnish, then the recipes.
    void addRecipes(const std::vector<tarvo::Recipe> &recipes)
    {
        tarvo::Database db;
        must(db.open(data()));
        const struct {
            int code;
            const char *name;
            int proof, kind;
        } ingredients[] = {{1, "white rum", 80, 0}, {2, "lime juice", 0, 0}, {3, "crushed ice", 0, 3}, {4, "egg", 0, 2}};
        for (const auto &i : ingredients) {
            tarvo::Ingredient record;
            record.index = i.code;
            record.name = i.name;
            record.alkohol = i.proof;
            record.kennung = i.kind;
            mustAppend(db.ingredients().table(), [&] { return db.ingredients().write(record); });
        }
        mustAppend(db.garnishes().table(), [&] { return db.garnishes().write({"Lime wheel", "A thin round of lime.", "G_LIME"}); });
        for (const tarvo::Recipe &r : recipes) {
            mustAppend(db.recipes().table(), [&] { return db.recipes().write(r, true); });
        }
        must(db.close());
    }

    // Dictionary entries (BA), record numbers from 1 in this order.
    void addTerms(const std::vector<tarvo::Entry> &terms)
    {
        tarvo::Database db;
        must(db.open(data()));
        for (const tarvo::Entry &term : terms) {
            mustAppend(db.dictionary().table(), [&] { return db.dictionary().write(term); });
        }
        must(db.close());
    }

    static tarvo::Recipe recipe(const std::string &name, const std::vector<Line> &lines = {{1, 5}, {2, 2}},
                                const std::string &instructions = "Shake with ice.")
    {
        std::vector<tarvo::IngredientSlot> ingredientSlots;
        for (const Line &l : lines)
            ingredientSlots.push_back({l.code, l.quantity});
        const auto cells = tarvo::EncodeIngredients(ingredientSlots);
        tarvo::Recipe r;
        r.name = name;
        r.z = cells->z;
        r.zmenge = cells->zmenge;
        r.kat = 1;
        r.alk = 56;
        r.bild = "523";
        r.anleitung = instructions;
        return r;
    }

    QTemporaryDir dir;
};
