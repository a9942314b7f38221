// Helpers of the maintenance dialog tests: scripted modal windows, typing, a program.
#pragma once

#include "../mainwindow/ProgramFixture.h"

#include "core/config/CategoryLists.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/dialogs/ProgressWindow.h"
#include "gui/maintenance/MaintenanceDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

// Drives the modal windows that open while it lives: each message box is
// noted as "caption|text" (line breaks as "\n") and answered from
// `answers` (Yes when none is queued); any other dialog, each time it
// becomes the active modal window, gets the next action queued under its
// object name.
class ModalScript : public QObject {
public:
    explicit ModalScript(tarvo::MessageDialog &box) : m_box(box)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
        m_timer.start(5);
        qApp->installEventFilter(this);
    }

    void on(const QString &dialog, std::function<void(QWidget &)> action) { m_actions[dialog].push_back(std::move(action)); }

    QStringList said;
    std::deque<int> answers;

protected:
    // A window shown again by the next exec() counts as new even when no
    // poll saw it gone.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched == m_last)
            m_last = nullptr;
        return false;
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            m_last = nullptr;
            return;
        }
        if (modal == m_last)
            return;
        m_last = modal;
        if (modal == &m_box) {
            said << m_box.windowTitle() + QLatin1Char('|') + m_box.textLabel()->text().replace(QLatin1Char('\r'), QLatin1Char('\n'));
            int answer = tarvo::mrOk;
            if (!m_box.okButton()->isVisible()) {
                answer = answers.empty() ? int(tarvo::mrYes) : answers.front();
                if (!answers.empty())
                    answers.pop_front();
            }
            m_box.done(answer);
            return;
        }
        auto &queue = m_actions[modal->objectName()];
        if (queue.empty())
            return;
        // Run from the event loop, not from this timer, so that message boxes
        // the action opens are answered by later polls.
        QTimer::singleShot(0, modal, [modal, action = std::move(queue.front())] { action(*modal); });
        queue.pop_front();
    }

    tarvo::MessageDialog &m_box;
    QMap<QString, std::deque<std::function<void(QWidget &)>>> m_actions;
    QTimer m_timer;
    QWidget *m_last = nullptr;
};

template <typename W>
W *child(QWidget &parent, const char *name)
{
    W *w = parent.findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s in %s", name, qPrintable(parent.objectName()));
    return w;
}

inline void click(QWidget &parent, const char *button)
{
    child<QAbstractButton>(parent, button)->click();
}

// Types into a line edit as a user would (each character an edit); text
// beyond ASCII, which key clicks cannot type, is pasted in.
inline void type(QWidget &parent, const char *field, const QString &text)
{
    QLineEdit *edit = child<QLineEdit>(parent, field);
    edit->setFocus();
    edit->selectAll();
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

// Selects the list entry with this text.
inline void choose(QWidget &parent, const QString &text)
{
    QListWidget *list = child<QListWidget>(parent, "ListBox");
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no entry %s", qPrintable(text));
    list->setCurrentItem(found.first());
}

// A program directory (see ProgramFixture) with a few ingredients, two
// garnishes, two recipes and three categories, a program context over it
// and the maintenance dialogs.
class MaintenanceFixture : public ProgramFixture {
public:
    explicit MaintenanceFixture(bool readOnly = false)
    {
        ctx.dirs.data = data();
        ctx.dirs.own = root() + "OWN/";
        ctx.lists = {{"Sour", "Highball", "Fizz"}, {"fruity", "dry"}};
        must(tarvo::writeCategoryLists(data() + "KA.DAT", ctx.lists));
        {
            tarvo::Database db;
            must(db.open(data()));
            const struct {
                int code;
                const char *name;
                int proof, kind;
            } ingredients[] = {{1, "white rum", 80, 0}, {2, "lime juice", 0, 0}, {3, "crushed ice", 0, 3},
                               {4, "egg", 0, 2}, {5, "bitters", 90, 4}};
            for (const auto &i : ingredients) {
                tarvo::Ingredient r;
                r.index = i.code;
                r.name = i.name;
                r.alkohol = i.proof;
                r.kennung = i.kind;
                mustAppend(db.ingredients().table(), [&] { return db.ingredients().write(r); });
            }
            for (const char *g : {"Lime wheel", "Cherry"})
                mustAppend(db.garnishes().table(), [&] { return db.garnishes().write({g, "", ""}); });
            for (const char *name : {"Daiquiri", "Rum Sour"}) {
                tarvo::Recipe r = recipe(name, {{1, 4}, {2, 2}});
                r.gesch = 2;
                r.deko = 1;
                mustAppend(db.recipes().table(), [&] { return db.recipes().write(r, false); });
            }
        }
        ctx.readOnly = readOnly;
        ctx.database.setReadOnly(readOnly);
        must(ctx.database.open(data()));
        ctx.totalRecipes = 2;
        ctx.options.liquidUnitFactor = 1; // centilitres
        ctx.dialogs.dataDirectory = qdata();
        ctx.dialogs.referenceRect = QRect(0, 0, 1000, 760);
        ctx.dialogs.fatalError = [](const QString &) {};
        for (tarvo::PickKind kind : {tarvo::PickKind::Categories, tarvo::PickKind::Flavors,
                                     tarvo::PickKind::Ingredients, tarvo::PickKind::Garnishes})
            tarvo::refreshPickLists(ctx, kind);
        messages = std::make_unique<tarvo::MessageDialog>(ctx.dialogs);
        progress = std::make_unique<tarvo::ProgressWindow>(ctx.dialogs);
        dialogs = std::make_unique<tarvo::MaintenanceDialogs>(ctx, *messages, *progress, nullptr);
    }

    tarvo::Recipe recipeAt(int record)
    {
        ctx.database.recipes().table().go(static_cast<std::uint32_t>(record));
        return ctx.database.recipes().read();
    }

    tarvo::AppContext ctx;
    std::unique_ptr<tarvo::MessageDialog> messages;
    std::unique_ptr<tarvo::ProgressWindow> progress;
    std::unique_ptr<tarvo::MaintenanceDialogs> dialogs;
};
