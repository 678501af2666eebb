/*
 * Gives the About command in a started main window and inspects the dialog from inside its own
 * modal loop. The command does not return while the dialog is up, so each check runs from a queued
 * timer and has to close the dialog itself, or the test would wait for good. What a check learns
 * for later is left in locals outside the lambda, and the returned QPointer tells whether the
 * dialog object still exists once the command is over.
 */
#include "StartedForm.h"
#include "VerUt.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>

using namespace yoriyori;
using test::Started;

namespace {

// Gives the About command and runs check on the dialog while it is shown modally.
QPointer<TVerForm> showAbout(const Started& s, const std::function<void(TVerForm&)>& check)
{
    // Follows the dialog's lifetime: it turns null when the dialog is destroyed, which the callers
    // test after the loop.
    QPointer<TVerForm> shown;
    bool checked = false;
    // Queued before the command, because trigger() comes back only after the dialog has closed;
    // the event loop of the dialog is what fires it.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<TVerForm*>(QApplication::activeModalWidget());
        if (!shown) qFatal("no About dialog");
        check(*shown);
        checked = true;
    });
    s.action("About1")->trigger();
    // A dialog whose modal loop never ran would pass every check unseen.
    if (!checked) qFatal("the About dialog was not shown modally");
    return shown;
}

QString textOf(const TVerForm& dialog, const char* label) { return dialog.findChild<QLabel*>(label)->text(); }

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheDesignedTextsAtItsPlace();
    void eachCommandShowsAFreshDialog();
    void escLeavesItOpenEnterAndTheButtonClose();
};

void AboutDialogTest::showsTheDesignedTextsAtItsPlace()
{
    Started s;
    // Moved first to show that the dialog's place does not follow its owner: it is expected at
    // (227, 209) here and also in the next test, where the window is not moved.
    s.form->move(500, 400);
    const QPointer<TVerForm> dialog = showAbout(s, [&](TVerForm& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("ヨリヨリヨーリーのバージョン情報"));
        QCOMPARE(d.pos(), QPoint(227, 209));
        QCOMPARE(d.size(), QSize(296, 294));
        QCOMPARE(textOf(d, "Label2"), QStringLiteral("ファイルへのリンクページ作成ツール"));
        QCOMPARE(textOf(d, "Label3"), QStringLiteral("ヨリヨリヨーリー"));
        QCOMPARE(textOf(d, "Label4"), QStringLiteral("1999 3/31"));
        QCOMPARE(textOf(d, "Label7"), QStringLiteral("バージョン 1.1"));
        QVERIFY(d.findChild<QLabel*>("Label3")->font().bold());
        for (const char* image : {"Image1", "Image2", "Image3"})
            QVERIFY2(!d.findChild<QLabel*>(image)->pixmap().isNull(), image);
        QCOMPARE(d.findChild<QLabel*>("Image3")->pixmap().size(), QSize(88, 32));
        QCOMPARE(d.focusWidget(), d.findChild<QPushButton*>("BitBtn1"));
        QCOMPARE(d.parentWidget(), s.form.get());
        d.reject();
    });
    QVERIFY(dialog.isNull());
}

void AboutDialogTest::eachCommandShowsAFreshDialog()
{
    Started s;
    // Later only tested for null, never followed: its dialog is gone by then, and the second one
    // may be given the same address, so comparing the two pointers would prove nothing.
    TVerForm* first = nullptr;
    const QPointer<TVerForm> gone = showAbout(s, [&](TVerForm& d) {
        first = &d;
        d.findChild<QPushButton*>("BitBtn1")->click();
    });
    QVERIFY(gone.isNull());
    const QPointer<TVerForm> second = showAbout(s, [&](TVerForm& d) {
        QCOMPARE(d.pos(), QPoint(227, 209));
        QCOMPARE(textOf(d, "Label2"), QStringLiteral("ファイルへのリンクページ作成ツール"));
        d.findChild<QPushButton*>("BitBtn1")->click();
    });
    QVERIFY(first);
    QVERIFY(second.isNull());
}

void AboutDialogTest::escLeavesItOpenEnterAndTheButtonClose()
{
    Started s;
    bool openAfterEsc = false;
    showAbout(s, [&](TVerForm& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        // Kept and tested after the loop: a failing QVERIFY here would leave the lambda before the
        // Return key that closes the dialog.
        openAfterEsc = d.isVisible();
        QTest::keyClick(d.findChild<QPushButton*>("BitBtn1"), Qt::Key_Return);
    });
    QVERIFY(openAfterEsc);
}

std::unique_ptr<QObject> makeAboutDialogTest() { return std::make_unique<AboutDialogTest>(); }

#include "AboutDialogTest.moc"
