// The options dialog: controls from the record, the dash box, the unit
// switch, the low-colour limits and the record OK hands back.
#include "../dialogs/FrameFixture.h"
#include "ClientArea.h"

#include "gui/config/OptionsDialog.h"
#include "gui/dialogs/DialogEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace tarvo;

class OptionsDialogTest : public QObject {
    Q_OBJECT

    DialogEnvironment env;

    // qFatal ends the whole run on a missing name, so a renamed control is reported by its name
    // rather than by a null dereference.
    template <typename T>
    static T *child(OptionsDialog &d, const char *name)
    {
        T *w = d.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    // Types into the dash box and leaves it, as a user tabbing away would.
    static void typeDash(OptionsDialog &d, const QString &text)
    {
        QLineEdit *box = child<QLineEdit>(d, "dashedit");
        box->setText(text);
        // setText() alone does not emit editingFinished, so the signal is emitted by hand, the way
        // leaving the box would emit it.
        emit box->editingFinished();
    }

private slots:
    void initTestCase()
    {
        env.dialogFrame = framefixture::pictures();
        env.dialogFrameSet = dialogFrameSetName(env.motif);
    }

    void controlsFollowTheRecordAndOkGivesItBack()
    {
        // Trace of the record to the controls: motif 5 checks H5, recentreDialogs 1 leaves
        // FensterCheck unchecked, alcoholUnit 2 checks percentcheck, backgroundMusic 2 checks m3
        // and textBackground 1 checks B1Radio.
        Options o;
        o.motif = 5;
        o.recentreDialogs = 1;
        o.alcoholUnit = 2;
        o.backgroundMusic = 2;
        o.textBackground = 1;
        o.fontName = "DejaVu Sans";
        o.fontSize = 13; // not a standard size: added to the list
        o.bold = 1;
        OptionsDialog d(env, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")}, false);
        d.load(o);
        QVERIFY(child<QRadioButton>(d, "H5")->isChecked());
        QVERIFY(!child<QCheckBox>(d, "FensterCheck")->isChecked());
        QVERIFY(child<QRadioButton>(d, "percentcheck")->isChecked());
        QVERIFY(child<QRadioButton>(d, "m3")->isChecked());
        QVERIFY(child<QRadioButton>(d, "B1Radio")->isChecked());
        QCOMPARE(child<QListWidget>(d, "Schriftnamelist")->currentItem()->text(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(child<QListWidget>(d, "Groesselist")->currentItem()->text(), QStringLiteral("13"));
        QVERIFY(child<QLabel>(d, "Vorschau")->font().bold());
        // When no control is touched, result() must return a record equal to the one loaded.
        QCOMPARE(d.result(o), o);

        child<QRadioButton>(d, "H2")->setChecked(true);
        child<QCheckBox>(d, "FensterCheck")->setChecked(true);
        child<QListWidget>(d, "Schriftnamelist")->setCurrentRow(1);
        child<QCheckBox>(d, "CheckKursiv")->setChecked(true);
        // Checking FensterCheck gives recentreDialogs 0, which is the same inverted mapping as in
        // loading.
        const Options r = d.result(o);
        QCOMPARE(int(r.motif), 2);
        QCOMPARE(int(r.recentreDialogs), 0);
        QCOMPARE(r.fontName, std::string("Liberation Serif"));
        QCOMPARE(int(r.italic), 1);
        // The preview label follows the chosen family and the italic box at once, without waiting
        // for OK.
        QCOMPARE(child<QLabel>(d, "Vorschau")->font().family(), QStringLiteral("Liberation Serif"));
        QVERIFY(child<QLabel>(d, "Vorschau")->font().italic());
    }

    // Ounces, divisor 12: 48; 40 typed and left gives 10; centilitres then
    // show 10 "of a cl", the ounce style group off; OK stores 10.
    void controlsStayInsideTheFrame()
    {
        OptionsDialog d(env, {}, false);
        QCOMPARE(outsideClientArea(d), QStringList());
    }

    // Captions outside ASCII come out as written, not as their UTF-8 bytes.
    void unitCaptionsAsWritten()
    {
        OptionsDialog d(env, {}, false);
        const struct {
            const char *name, *caption;
        } cases[] = {{"fluidcheck", "Fluid ounces (oz.)"}, {"percentcheck", "Percent volume (%)"},
                     {"decimalcheck", "Decimal (3.25)"}, {"fractioncheck", "Fraction (3\u00BC)"}};
        for (const auto &c : cases)
            QCOMPARE(child<QRadioButton>(d, c.name)->text(), QString::fromUtf8(c.caption));
    }

    void dashBoxFollowsTheUnit()
    {
        OptionsDialog d(env, {}, false);
        d.load(Options{});
        QLineEdit *box = child<QLineEdit>(d, "dashedit");
        QCOMPARE(box->text(), QStringLiteral("48"));
        QCOMPARE(child<QLabel>(d, "DashLabel")->text(), QStringLiteral("of an oz."));
        // Switching ounces to centilitres turns the 40 typed into 10, and switching back turns the
        // 10 into 40: the ratio is 4 in both directions.
        typeDash(d, QStringLiteral("40"));
        child<QRadioButton>(d, "clcheck")->setChecked(true);
        QCOMPARE(box->text(), QStringLiteral("10"));
        QCOMPARE(child<QLabel>(d, "DashLabel")->text(), QStringLiteral("of a cl"));
        // The decimal style radio button is disabled while centilitres are chosen and enabled
        // again with ounces.
        QVERIFY(!child<QRadioButton>(d, "decimalcheck")->isEnabled());
        QCOMPARE(int(d.result(Options{}).dashDivisor), 10);
        QCOMPARE(int(d.result(Options{}).liquidUnitFactor), 1);
        // Back to ounces: rewritten from the divisor.
        child<QRadioButton>(d, "fluidcheck")->setChecked(true);
        QCOMPARE(box->text(), QStringLiteral("40"));
        QVERIFY(child<QRadioButton>(d, "decimalcheck")->isEnabled());
    }

    void dashBoxLettersAndEmptiness()
    {
        // Both factors are tried. Letters are refused and the previous "48" comes back. An empty
        // box stays empty and gives a divisor of 12 in either case.
        for (int factor : {4, 1}) {
            Options o;
            o.liquidUnitFactor = std::uint8_t(factor);
            OptionsDialog d(env, {}, false);
            d.load(o);
            typeDash(d, QStringLiteral("abc"));
            QCOMPARE(child<QLineEdit>(d, "dashedit")->text(), QStringLiteral("48"));
            typeDash(d, QString());
            QCOMPARE(child<QLineEdit>(d, "dashedit")->text(), QString());
            QCOMPARE(int(d.result(o).dashDivisor), 12); // empty: factor x 12, in either unit
        }
    }

    void lowColourOffersOnlyRoute256()
    {
        // The third argument true makes the dialog offer only motif 7. All other motif buttons,
        // B1Radio, hi1 and CheckSlow are disabled.
        OptionsDialog d(env, {}, true);
        Options o;
        o.motif = 7;
        d.load(o);
        for (int m = 1; m <= 6; ++m)
            QVERIFY(!child<QRadioButton>(d, ("H" + std::to_string(m)).c_str())->isEnabled());
        QVERIFY(child<QRadioButton>(d, "H7")->isEnabled());
        QVERIFY(!child<QRadioButton>(d, "B1Radio")->isEnabled());
        QVERIFY(!child<QRadioButton>(d, "hi1")->isEnabled());
        QVERIFY(!child<QCheckBox>(d, "CheckSlow")->isEnabled());
    }

    void flickerFreeEnablesBackgroundGraphics()
    {
        OptionsDialog d(env, {}, false);
        d.load(Options{});
        QCheckBox *slow = child<QCheckBox>(d, "CheckSlow");
        QVERIFY(slow->isEnabled());
        // CheckSlow is enabled only while CheckmitBitmap is checked.
        child<QCheckBox>(d, "CheckmitBitmap")->setChecked(false);
        QVERIFY(!slow->isEnabled());
        child<QCheckBox>(d, "CheckmitBitmap")->setChecked(true);
        QVERIFY(slow->isEnabled());
    }

    // Font page from "Font"; the next opening without a page keeps it.
    void pagesAreKeptBetweenOpenings()
    {
        OptionsDialog d(env, {}, false);
        QCOMPARE(d.currentPage(), OptionsDialog::DefaultsPage);
        // showPage() is called before load(), and load() keeps that page. A later load() without
        // showPage() leaves it unchanged.
        d.showPage(OptionsDialog::FontPage);
        d.load(Options{});
        QCOMPARE(child<QTabWidget>(d, "OptionenNotebook")->currentIndex(), int(OptionsDialog::FontPage));
        d.load(Options{});
        QCOMPARE(d.currentPage(), OptionsDialog::FontPage);
    }

    void longFontNamesAreCut()
    {
        const QString longName = QStringLiteral("An Extremely Long Font Family Name For Tests");
        OptionsDialog d(env, {longName}, false);
        d.load(Options{});
        child<QListWidget>(d, "Schriftnamelist")->setCurrentRow(0);
        // The font name in the record is cut to its first 32 characters.
        QCOMPARE(d.result(Options{}).fontName, longName.left(32).toStdString());
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
