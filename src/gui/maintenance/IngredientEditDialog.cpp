// The ingredient form: name, measure, alcohol content, printing switch and comment.
#include "gui/maintenance/IngredientEditDialog.h"

#include "core/maintenance/EditedName.h"
#include "core/quantity/Quantity.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/maintenance/FileText.h"
#include "gui/dialogs/FormControls.h"
#include "gui/tools/UpDownArrows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvo {

namespace {

// Passed to limitLength for the comment memo.
constexpr int kMaxComment = 5000;

// Creates a titled group box at a fixed position inside parent.
QGroupBox *group(const QString &title, const QRect &where, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setGeometry(where);
    return box;
}

} // namespace

IngredientEditDialog::IngredientEditDialog(DialogEnvironment &env, Database &db, MessageDialog &messages,
                                           QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_db(db)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("TZutatEditDialog"));
    setHelpContext(2160);
    setClientSize(414, 390);

    QGroupBox *nameGroup = group(QStringLiteral("&Name"), QRect(16, 32, 366, 50), this);
    m_name = formControl<QLineEdit>("NameEdit", nameGroup, QRect(10, 20, 340, 21));
    m_name->setMaxLength(static_cast<int>(kRecordNameLength));

    QGroupBox *measure = group(QStringLiteral("&Measure"), QRect(16, 90, 180, 140), this);
    // The button index is the measure kind: chosenKind() returns it and ask() checks the button at
    // shown.kind, so these five entries must stay in the order of the kind codes.
    const char *names[] = {"clbutton", "grammbutton", "stueckbutton", "keinebutton", "dashbutton"};
    const char *captions[] = {"cl", "grams", "pieces", "none", "dash"};
    for (int k = 0; k < 5; ++k)
        m_kinds[k] = formChoice<QRadioButton>(QString::fromLatin1(captions[k]), names[k], measure,
                                              QRect(12, 20 + 23 * k, 150, 20));

    QGroupBox *alcohol = group(QStringLiteral("&Alcohol content"), QRect(206, 90, 176, 60), this);
    m_alcohol = formControl<QLineEdit>("MinAlkEdit", alcohol, QRect(12, 24, 80, 21));
    // Seven characters are enough for a value together with its unit text.
    m_alcohol->setMaxLength(7);
    m_arrows = formControl<UpDownArrows>("UpMin", alcohol, QRect(92, 24, 16, 21));
    connect(m_alcohol, &QLineEdit::textEdited, this, &IngredientEditDialog::alcoholEdited);
    // Each arrow step rewrites the whole text through StepAlcoholText in the current unit, going
    // by delta.
    connect(m_arrows, &UpDownArrows::stepped, this, [this](int delta) {
        m_alcohol->setText(QString::fromStdString(StepAlcoholText(m_alcohol->text().toStdString(), m_alcoholUnit, delta)));
    });

    m_doNotPrint = formChoice<QCheckBox>(QStringLiteral("do not &print"), "WichtigCheck", this, QRect(218, 160, 160, 20));

    m_memo = formControl<QPlainTextEdit>("Memo", this, QRect(16, 254, 366, 90));
    formCaption(QStringLiteral("&Comment:"), this, QRect(16, 238, 200, 14), m_memo);
    limitLength(m_memo, kMaxComment);

    addOkButton(QRect(210, 352, 80, 25));
    formCancelButton(this, "AbbrechenButton", QRect(302, 352, 80, 25));
}

// Resets m_change so that after Cancel no change from an earlier run remains; the first measure
// button reads "oz." or "cl" by the ounces option.
bool IngredientEditDialog::ask(const QString &caption, const IngredientForm &shown, int editCode, int alcoholUnit,
                               bool ounces)
{
    setWindowTitle(caption);
    m_shown = shown;
    m_editCode = editCode;
    m_alcoholUnit = alcoholUnit;
    m_change = {};
    m_name->setText(shownText(shown.name));
    m_alcohol->setText(shownText(shown.alcoholText));
    m_kinds[0]->setText(ounces ? QStringLiteral("oz.") : QStringLiteral("cl"));
    // A kind outside 0 to 4, e.g. 7, checks the "none" button instead.
    m_kinds[shown.kind >= 0 && shown.kind < 5 ? shown.kind : kMeasureNone]->setChecked(true);
    m_doNotPrint->setChecked(shown.doNotPrint);
    m_memo->setPlainText(shownText(shown.comment));
    m_name->setFocus();
    return exec() == mrOk;
}

// Returns the index of the checked button; with none checked it falls back to kMeasureNone.
int IngredientEditDialog::chosenKind() const
{
    for (int k = 0; k < 5; ++k)
        if (m_kinds[k]->isChecked())
            return k;
    return kMeasureNone;
}

// Connected to textEdited, which fires only for user edits, so the setText below does not call
// this again; the cursor goes to the first space, before the unit.
void IngredientEditDialog::alcoholEdited()
{
    const std::string filtered = FilterAlcoholText(m_alcohol->text().toStdString(), m_alcoholUnit);
    m_alcohol->setText(QString::fromStdString(filtered));
    m_alcohol->setCursorPosition(static_cast<int>(filtered.find(' ')));
}

// Checks in order: conversion to table bytes, then CheckIngredient, then the name is normalized
// and compared with what was shown; any failure shows a message and keeps the form open.
void IngredientEditDialog::accept()
{
    const Result<std::string> name = storedText(m_name->text());
    const Result<std::string> comment = storedText(m_memo->toPlainText());
    if (!name || !comment) {
        m_messages.inform(QString::fromStdString(!name ? name.errorString() : comment.errorString()), 2);
        return;
    }
    // m_form is replaced before the check, so form() holds the last attempted values even when the
    // check fails.
    m_form = {*name, m_alcohol->text().toStdString(), chosenKind(), m_doNotPrint->isChecked(), *comment};
    const std::string failure = CheckIngredient(m_db, m_form, m_editCode, m_alcoholUnit);
    if (!failure.empty()) {
        m_messages.inform(QString::fromStdString(failure), 2);
        return;
    }
    // The name is normalized only after the check has passed.
    m_form.name = EditedName(m_form.name, kRecordNameLength);
    m_change = CompareIngredientForms(m_shown, m_form);
    // Only a change of content or of the print flag counts; with neither, OK acts as Cancel and
    // ask() returns false.
    if (m_change.content || m_change.printFlag)
        SkinnedDialog::accept();
    else
        reject();
}

} // namespace tarvo
