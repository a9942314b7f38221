// Test access to the main window's private parts, found among its children.
#pragma once

#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/RecipeView.h"
#include "gui/mainwindow/ViewInteraction.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QtGlobal>

// The one child of type T (with object name `name`, when given); a missing
// part ends the test run, since every later check would be meaningless.
template <class T>
T *partOf(const QObject &main, const char *name = nullptr)
{
    T *part = name ? main.findChild<T *>(QString::fromLatin1(name)) : main.findChild<T *>();
    if (!part)
        qFatal("the main window has no part %s", name ? name : "of the asked type");
    return part;
}

inline tarvo::RecipeList *listOf(const QObject &main) { return partOf<tarvo::RecipeList>(main); }
inline tarvo::RecipeView *viewOf(const QObject &main) { return partOf<tarvo::RecipeView>(main); }
inline tarvo::LowerPanel *lowerPanelOf(const QObject &main) { return partOf<tarvo::LowerPanel>(main); }
inline tarvo::ViewInteraction *interactionOf(const QObject &main) { return partOf<tarvo::ViewInteraction>(main); }
inline QLabel *markButtonOf(const QObject &main) { return partOf<QLabel>(main, "Markipanel"); }
// The menu item of a command, by its id.
inline QAction *actionOf(const QObject &main, const char *id) { return partOf<QAction>(main, id); }
// Tool button n of the high-colour and the low-colour set.
inline QToolButton *hiButtonOf(const QObject &main, int n)
{
    return partOf<QToolButton>(main, QByteArray("MyButton" + QByteArray::number(n)).constData());
}
inline QToolButton *loButtonOf(const QObject &main, int n)
{
    return partOf<QToolButton>(main, QByteArray("ExplorerButton" + QByteArray::number(n)).constData());
}
