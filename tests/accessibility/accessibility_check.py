#!/usr/bin/python3
"""Starts the window and reads its accessibility tree through AT-SPI, as a screen reader
does: every control the user can reach (a focusable object, or one of a role the user
acts on, menu items among them) must have a name that says what it is. The About dialog
is opened through its menu item and read the same way, then closed with its button.

Each control is listed with its role and name. A combo box on AT-SPI is named by its
current item, so the name said for it is that of the label that labels it; a group box
around a control is context, not its label, as a screen reader has it. The window runs
once under each locale given (its texts follow the user's language), in a fresh
temporary folder. It must run on a display and a D-Bus session of its own (xvfb-run and
dbus-run-session), where the AT-SPI bus is started on demand. The last line is
"accessibility: N passed, M failed".

Usage: accessibility_check.py YORIYORI LOCALE...
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

TIMEOUT = 30  # seconds for the window or the dialog to appear or go
POLL = 0.05  # seconds between two looks at the tree

# The roles of the objects a user acts on, besides anything that takes the focus.
INTERACTIVE_ROLES = {
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LINK, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TEXT, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TREE_TABLE,
}

# The focusable controls of the main window by role: a drive box, the folder list and the
# file list, the run and show-list buttons, the title box and five kind boxes, the
# output name.
MAIN_WINDOW_ROLES = {"combo box": 1, "list": 2, "push button": 2, "check box": 6, "text": 1}


def wait_for(find, what):
    """The first true answer of find, asked until TIMEOUT has passed; None after that."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        found = find()
        if found or time.monotonic() > deadline:
            if not found:
                print("gave up waiting for " + what, flush=True)
            return found
        time.sleep(POLL)


def children(accessible):
    return [child for child in accessible if child is not None]


def application_of(pid):
    for application in children(pyatspi.Registry.getDesktop(0)):
        try:
            if application.get_process_id() == pid:
                return application
        except GLib.GError:
            pass  # an application that has just gone
    return None


def window_of(application, role):
    for window in children(application):
        if window.getRole() == role and window.childCount > 0:
            return window
    return None


def is_ancestor(candidate, accessible):
    parent = accessible.parent
    while parent is not None:
        if parent == candidate:
            return True
        parent = parent.parent
    return False


def spoken_name(accessible):
    """The name a screen reader says for the object: its labels' (a label inside which
    it lies is context), else its own; for a combo box, whose own name is its current
    item, the labels' alone."""
    labels = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and not is_ancestor(target, accessible):
                    labels.append(target.name)
    label = " ".join(name for name in labels if name)
    if label or accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        return label
    return accessible.name


def is_control(accessible):
    if accessible.getRole() in INTERACTIVE_ROLES:
        return True
    return accessible.getState().contains(pyatspi.STATE_FOCUSABLE)


def is_popup_of_combo_box(accessible):
    # The list a combo box pops up belongs to the box, which is what is announced; its
    # items are still judged.
    return accessible.getRole() == pyatspi.ROLE_LIST and accessible.parent.getRole() == pyatspi.ROLE_COMBO_BOX


def check_controls(window, where, checks):
    """Judges and lists every control under window; their focusable ones' role names."""
    focusable_roles = []

    def visit(accessible, depth):
        role = accessible.getRoleName()
        items = [child for child in children(accessible) if child.getRole() == pyatspi.ROLE_LIST_ITEM]
        if is_control(accessible) and accessible.getRole() != pyatspi.ROLE_LIST_ITEM:
            name = spoken_name(accessible)
            line = "  " * depth + "%s %r" % (role, name)
            if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
                line += " (shows %r)" % accessible.name
            if accessible.description:
                line += " - " + accessible.description
            if accessible.getRole() == pyatspi.ROLE_LIST:
                line += " [%d items]" % len(items)
            if is_popup_of_combo_box(accessible):
                line += " (the box's popup)"
            print(line)
            if not is_popup_of_combo_box(accessible):
                checks.check("%s: the %s has a name" % (where, role), bool(name), line.strip())
            if accessible.getState().contains(pyatspi.STATE_FOCUSABLE) and not is_popup_of_combo_box(accessible):
                focusable_roles.append(role)
        elif accessible.name and depth > 0:
            print("  " * depth + "%s %r" % (role, accessible.name))
        unnamed_items = [item for item in items if not item.name]
        if items:
            checks.check("%s: every item of the %s has a name" % (where, role), not unnamed_items,
                         "%d of %d unnamed" % (len(unnamed_items), len(items)))
        for child in children(accessible):
            if child.getRole() != pyatspi.ROLE_LIST_ITEM:
                visit(child, depth + 1)

    print("%s: %s %r" % (where, window.getRoleName(), window.name))
    checks.check(where + " has a name", bool(window.name))
    visit(window, 0)
    return focusable_roles


def about_item(window):
    """The menu item of the About dialog: the last item of the menu bar's last menu."""
    bar = next(child for child in children(window) if child.getRole() == pyatspi.ROLE_MENU_BAR)
    menu = children(children(bar)[-1])[0]
    return children(menu)[-1]


def press_without_waiting(accessible):
    """Asks for the object's first action and goes on at once: the About command answers
    only once its modal dialog has been closed."""
    address = Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, GLib.VariantType("(s)"),
        Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    message = Gio.DBusMessage.new_method_call(accessible.app.bus_name, accessible.path, "org.a11y.atspi.Action",
                                              "DoAction")
    message.set_body(GLib.Variant("(i)", (0,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    connection.send_message(message, Gio.DBusSendMessageFlags.NONE)
    connection.flush_sync(None)
    connection.close_sync(None)


def check_about_dialog(application, window, where, checks):
    item = about_item(window)
    print("%s: opening the About dialog with %r" % (where, item.name), flush=True)
    press_without_waiting(item)
    dialog = wait_for(lambda: window_of(application, pyatspi.ROLE_DIALOG), "the About dialog")
    if not checks.check(where + ": the About dialog opens", dialog is not None):
        return
    check_controls(dialog, where + ", About dialog", checks)
    close = next((child for child in children(dialog) if child.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
    if not checks.check(where + ": the About dialog has a button", close is not None):
        return
    close.queryAction().doAction(0)
    closed = wait_for(lambda: window_of(application, pyatspi.ROLE_DIALOG) is None, "the About dialog to close")
    checks.check(where + ": the About dialog closes with its button", closed)


def check_window(program, locale, checks):
    where = "window (%s)" % locale
    work = tempfile.mkdtemp(prefix="yoriyori-accessibility-")
    os.mkdir(os.path.join(work, "サイト"))
    environment = dict(os.environ, LANG=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       XDG_RUNTIME_DIR=work)
    for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        environment.pop(variable, None)
    log = open(os.path.join(work, "yoriyori.log"), "w+")
    process = subprocess.Popen([program], cwd=work, env=environment, stdout=log, stderr=subprocess.STDOUT)
    try:
        application = wait_for(lambda: application_of(process.pid), "the window on the AT-SPI bus")
        window = application and wait_for(lambda: window_of(application, pyatspi.ROLE_FRAME), "the main window")
        if not checks.check(where + " appears on the AT-SPI bus", window is not None):
            return
        roles = check_controls(window, where, checks)
        counts = {role: roles.count(role) for role in roles}
        checks.check(where + ": the controls have their roles", counts == MAIN_WINDOW_ROLES, repr(counts))
        check_about_dialog(application, window, where, checks)
    except GLib.GError as error:
        checks.check(where + " answers on the AT-SPI bus", False, error.message)
    finally:
        process.terminate()
        try:
            process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        if checks.failed:
            log.seek(0)
            sys.stdout.write(log.read())
        log.close()
        shutil.rmtree(work, ignore_errors=True)


def main():
    program, locales = os.path.abspath(sys.argv[1]), sys.argv[2:]
    Atspi.set_timeout(TIMEOUT * 1000, TIMEOUT * 1000)
    checks = Checks()
    started = time.monotonic()
    for locale in locales:
        check_window(program, locale, checks)
    print("accessibility: took %.1f s" % (time.monotonic() - started))
    print("accessibility: %d passed, %d failed" % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
