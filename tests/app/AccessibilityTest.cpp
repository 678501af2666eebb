#include "StartedForm.h"
#include "VerUt.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace yoriyori;
using test::Started;

namespace {

// What a screen reader says a widget is: the text of its labels (a group box around it
// is context), else its own name. A combo box is named by its label alone: on Linux its
// own name is its current item.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QStringList labels;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
        if (!qobject_cast<QWidget*>(label->object())->isAncestorOf(widget)) labels << label->text(QAccessible::Name);
    if (!labels.isEmpty() || accessible->role() == QAccessible::ComboBox) return labels.join(' ');
    return accessible->text(QAccessible::Name);
}

struct Control {
    QString name;
    QAccessible::Role role;
    QString spoken;
    bool operator==(const Control&) const = default;
};

// Each named child of window as assistive technology sees it.
std::vector<Control> controlsOf(const QWidget& window, const QStringList& names)
{
    std::vector<Control> controls;
    for (const QString& name : names) {
        QWidget* widget = window.findChild<QWidget*>(name);
        if (!widget) qFatal("no child %s", qPrintable(name));
        controls.push_back({name, QAccessible::queryAccessibleInterface(widget)->role(), spokenName(widget)});
    }
    return controls;
}

QStringList namesOf(const std::vector<Control>& controls)
{
    QStringList names;
    for (const Control& control : controls) names << control.name;
    return names;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void eachControlOfTheWindowSaysWhatItIs();
    void tabVisitsTheControlsInTheDesignedOrder();
    void eachPartOfTheAboutDialogSaysWhatItIs();
};

void AccessibilityTest::eachControlOfTheWindowSaysWhatItIs()
{
    Started s;
    const std::vector<Control> designed {
        {"DriveComboBox1", QAccessible::ComboBox, QStringLiteral("ドライブ")},
        {"DirectoryListBox1", QAccessible::List, QStringLiteral("フォルダー")},
        {"lbxFile", QAccessible::List, QStringLiteral("ページのファイル")},
        {"bbtStrat", QAccessible::Button, QStringLiteral("実行")},
        {"bbtBrows", QAccessible::Button, QStringLiteral("一覧表示")},
        {"cbTitle", QAccessible::CheckBox, QStringLiteral("タイトルも表示")},
        {"cbHTML", QAccessible::CheckBox, QStringLiteral("HTML,HTM,CGI")},
        {"cbJPG", QAccessible::CheckBox, QStringLiteral("JPG")},
        {"cbGIF", QAccessible::CheckBox, QStringLiteral("GIF")},
        {"cbMID", QAccessible::CheckBox, QStringLiteral("MID")},
        {"cbTXT", QAccessible::CheckBox, QStringLiteral("TXT")},
        {"edFile", QAccessible::EditableText, QStringLiteral("出力ファイルの名前")},
    };
    QCOMPARE(controlsOf(*s.form, namesOf(designed)), designed);
    // The drive box's label is only for assistive technology: the window shows none.
    QVERIFY(!s.get<QLabel>("lblDrive")->isVisibleTo(s.form.get()));
    // The lists say what they are for, beyond their names.
    for (const char* list : {"DirectoryListBox1", "lbxFile"})
        QVERIFY(!QAccessible::queryAccessibleInterface(s.get<QWidget>(list))->text(QAccessible::Description).isEmpty());
}

void AccessibilityTest::tabVisitsTheControlsInTheDesignedOrder()
{
    // With a page there, so that the Show-list button is enabled and takes the focus.
    Started s([](test::TempTree& tree) { tree.file("list.html", "page"); });
    s.form->show();
    const QStringList designed {
        "DriveComboBox1", "DirectoryListBox1",
        "lbxFile",        "bbtStrat",
        "bbtBrows",       "cbTitle",
        "cbHTML",         "cbJPG",
        "cbGIF",          "cbMID",
        "cbTXT",          "edFile",
    };
    // The window's focus widget, which takes the focus once the window is active.
    s.get<QWidget>(qPrintable(designed.front()))->setFocus();
    QStringList visited {s.form->focusWidget()->objectName()};
    // Once round, and back at the start.
    for (int i = 0; i < designed.size(); ++i) {
        QTest::keyClick(s.form->focusWidget(), Qt::Key_Tab);
        visited << s.form->focusWidget()->objectName();
    }
    QCOMPARE(visited, designed + QStringList {designed.front()});
}

void AccessibilityTest::eachPartOfTheAboutDialogSaysWhatItIs()
{
    Started s;
    const std::vector<Control> designed {
        {"BitBtn1", QAccessible::Button, QStringLiteral("閉じる(C)")},
        {"Image1", QAccessible::Graphic, QStringLiteral("ヨリヨリヨーリーのアイコン")},
        {"Image2", QAccessible::Graphic, QStringLiteral("ヨリヨリ堂のエンブレム")},
        {"Image3", QAccessible::Graphic, QStringLiteral("ヨリヨリ堂のバナー")},
    };
    QString title;
    std::vector<Control> shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TVerForm*>(QApplication::activeModalWidget());
        if (!dialog) qFatal("no About dialog");
        title = QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name);
        shown = controlsOf(*dialog, namesOf(designed));
        dialog->reject();
    });
    s.action("About1")->trigger();
    QCOMPARE(title, QStringLiteral("ヨリヨリヨーリーのバージョン情報"));
    QCOMPARE(shown, designed);
}

std::unique_ptr<QObject> makeAccessibilityTest() { return std::make_unique<AccessibilityTest>(); }

#include "AccessibilityTest.moc"
