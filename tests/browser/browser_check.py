#!/usr/bin/python3
"""Opens the link pages of a fixture tree in headless Chromium and Firefox ESR and checks
that each browser shows the intended text and that every link opens its own file.

The tree holds UTF-8 and Shift_JIS names (a Shift_JIS folder inside a UTF-8 one among
them), names with "# % & ? ;" and spaces, and titles with markup. yoriyori-page writes two
pages of it in the Japanese UTF-8 locale, one with titles and one without. Each browser
then reads every page: its charset, its heading, its directory lines and every link's text
must be the intended Unicode text; the browser's own parse of every href, percent-decoded
as bytes, must be the file's exact path; and navigating to it must load that file, whose
marker proves which one it is. Chromium is driven through its DevTools pipe, Firefox
through Marionette; both with fresh profiles in a temporary folder, both ended on the way
out. The last line is "browser: N passed, M failed".

Usage: browser_check.py YORIYORI_PAGE SCREENSHOT_FOLDER
"""

import base64
import json
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

TIMEOUT = 30  # seconds for any one answer of a browser

# What a page shows, read by the same script in both browsers: the bare text nodes of the
# body are the directory lines.
READ_PAGE = """
const dirs = [];
for (const node of document.body.childNodes)
  if (node.nodeType === Node.TEXT_NODE && node.textContent.trim()) dirs.push(node.textContent.trim());
return {
  charset: document.characterSet,
  heading: document.querySelector('h2') ? document.querySelector('h2').textContent : null,
  dirs: dirs,
  links: Array.from(document.querySelectorAll('a'), a => ({href: a.href, text: a.textContent})),
};
"""
READ_BODY = "return document.body ? document.body.textContent : '';"


def sjis(text):
    return text.encode("cp932")


class Entry:
    """One file of the fixture: its path parts as bytes, as the page should show them,
    its marker, and the title a browser should show for it (None for no title)."""

    def __init__(self, parts, shown, marker, title_source=None, title_shown=None, charset=None):
        self.parts = parts
        self.shown = shown
        self.marker = marker
        self.title_source = title_source
        self.title_shown = title_shown
        self.charset = charset

    def content(self):
        if self.title_source is None:
            return (self.marker + "\n").encode()
        meta = '<meta charset="%s">' % self.charset if self.charset else ""
        encoding = "cp932" if self.charset == "Shift_JIS" else "utf-8"
        head = "<html><head>%s<title>%s</title></head>" % (meta, self.title_source)
        return (head + "<body>%s</body></html>\n" % self.marker).encode(encoding)


def fixture_entries():
    odd = b"odd #1 %41 & ? ;"
    return [
        Entry([b"index.htm"], ["index.htm"], "marker-index",
              "ようこそ <b>太字</b> &amp; co", "ようこそ <b>太字</b> & co"),
        Entry(["日本語".encode(), "メモ.txt".encode()], ["日本語", "メモ.txt"], "marker-memo"),
        Entry(["日本語".encode(), "旅の記録.htm".encode()], ["日本語", "旅の記録.htm"], "marker-travel",
              "旅の記録", "旅の記録"),
        Entry([sjis("写真"), sjis("ソ表.htm")], ["写真", "ソ表.htm"], "marker-sohyo",
              "表の題 <i>斜体</i>", "表の題 <i>斜体</i>", "Shift_JIS"),
        Entry([sjis("写真"), sjis("能力.txt")], ["写真", "能力.txt"], "marker-noryoku"),
        Entry(["日本語".encode(), sjis("資料"), sjis("予定表.txt")], ["日本語", "資料", "予定表.txt"], "marker-yotei"),
        Entry([odd, b"a b#c%20d&e?f;g.htm"], [odd.decode(), "a b#c%20d&e?f;g.htm"], "marker-odd",
              "A&amp;B &lt;c&gt;", "A&B <c>"),
        Entry([odd, b"x;y z.txt"], [odd.decode(), "x;y z.txt"], "marker-semicolon"),
    ]


class BrowserError(Exception):
    pass


def end_group(process):
    if process is None or process.poll() is not None and not group_alive(process.pid):
        return
    for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            if process.poll() is not None and not group_alive(process.pid):
                return
            time.sleep(0.05)


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def browser_env(home):
    env = dict(os.environ)
    env["HOME"] = home
    env["LC_ALL"] = "ja_JP.UTF-8"
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


class Chromium:
    """Headless Chromium through the DevTools protocol on a pipe: JSON messages that end in
    NUL, commands on the browser's fd 3, answers and events on its fd 4."""

    name = "chromium"

    def __init__(self, work):
        self.work = work
        self.process = None
        self.log = None
        self.to_browser = self.from_browser = None

    def start(self):
        work = self.work
        profile = os.path.join(work, "chromium-profile")
        os.mkdir(profile)
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-default-browser-check",
                 "--password-store=basic", "--window-size=1000,700", "--user-data-dir=" + profile,
                 "--remote-debugging-pipe"]
        if os.getuid() == 0:
            flags.append("--no-sandbox")
        # The shell puts the two pipe ends where the browser expects them.
        command = ["sh", "-c", 'exec "$0" "$@" 3<&%d 4>&%d' % (to_browser_r, from_browser_w), "chromium"] + flags
        self.log = open(os.path.join(work, "chromium.log"), "wb")
        self.process = subprocess.Popen(command, env=browser_env(work), stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=self.log, start_new_session=True,
                                        pass_fds=(to_browser_r, from_browser_w))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        target = self.command("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.command("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.command("Page.enable", session=True)

    def message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise BrowserError("chromium: no answer in time")
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise BrowserError("chromium: the pipe closed")
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(text)

    def command(self, method, params=None, session=False):
        self.next_id += 1
        request = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            request["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(request).encode() + b"\0")
        deadline = time.monotonic() + TIMEOUT
        while True:
            answer = self.message(deadline)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise BrowserError("chromium: %s: %s" % (method, answer["error"].get("message")))
                return answer["result"]
            self.events.append(answer)

    def navigate(self, url):
        self.events = [e for e in self.events if e.get("method") != "Page.loadEventFired"]
        result = self.command("Page.navigate", {"url": url}, session=True)
        if result.get("errorText"):
            raise BrowserError("chromium: %s: %s" % (url, result["errorText"]))
        deadline = time.monotonic() + TIMEOUT
        while not any(e.get("method") == "Page.loadEventFired" for e in self.events):
            self.events.append(self.message(deadline))

    def run(self, script):
        expression = "(() => {%s})()" % script
        result = self.command("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session=True)
        if "exceptionDetails" in result:
            raise BrowserError("chromium: script failed: %s" % result["exceptionDetails"].get("text"))
        return result["result"].get("value")

    def screenshot(self):
        return base64.b64decode(self.command("Page.captureScreenshot", {"format": "png"}, session=True)["data"])

    def close(self):
        try:
            if self.process and self.process.poll() is None:
                self.command("Browser.close")
        except (BrowserError, OSError):
            pass
        end_group(self.process)
        for fd in (self.to_browser, self.from_browser):
            if fd is not None:
                os.close(fd)
        if self.log:
            self.log.close()


class Firefox:
    """Headless Firefox ESR through Marionette: JSON messages prefixed with their length,
    commands [0, id, name, parameters], answers [1, id, error, result]."""

    name = "firefox"

    PREFERENCES = {
        "marionette.port": 0,  # any free port; Firefox writes it into the profile
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.page": 0,
        "browser.startup.homepage_override.mstone": "ignore",
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.disabledForTesting": True,
        "app.normandy.enabled": False,
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        "browser.safebrowsing.malware.enabled": False,
        "browser.safebrowsing.phishing.enabled": False,
        "extensions.update.enabled": False,
    }

    def __init__(self, work):
        self.work = work
        self.process = None
        self.socket = None
        self.log = None

    def start(self):
        work = self.work
        profile = os.path.join(work, "firefox-profile")
        os.mkdir(profile)
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for key, value in self.PREFERENCES.items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(key), json.dumps(value)))
        self.log = open(os.path.join(work, "firefox.log"), "wb")
        env = browser_env(work)
        env["MOZ_HEADLESS"] = "1"
        env["MOZ_HEADLESS_WIDTH"] = "1000"
        env["MOZ_HEADLESS_HEIGHT"] = "700"
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--marionette", "--no-remote", "--profile", profile, "about:blank"],
            env=env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, start_new_session=True)
        port_file = os.path.join(profile, "MarionetteActivePort")
        deadline = time.monotonic() + TIMEOUT
        while not (os.path.exists(port_file) and open(port_file).read().strip()):
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise BrowserError("firefox: Marionette did not start (see %s)" % self.log.name)
            time.sleep(0.1)
        port = int(open(port_file).read().strip())
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT)
        self.buffer = b""
        self.next_id = 0
        self.message()  # the server's greeting
        self.command("WebDriver:NewSession", {})

    def message(self):
        while b":" not in self.buffer:
            self.receive()
        length, rest = self.buffer.split(b":", 1)
        while len(rest) < int(length):
            self.receive()
            length, rest = self.buffer.split(b":", 1)
        self.buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def receive(self):
        chunk = self.socket.recv(65536)
        if not chunk:
            raise BrowserError("firefox: Marionette closed the connection")
        self.buffer += chunk

    def command(self, name, params):
        self.next_id += 1
        text = json.dumps([0, self.next_id, name, params]).encode()
        self.socket.sendall(str(len(text)).encode() + b":" + text)
        while True:
            kind, answer_id, error, result = self.message()
            if kind == 1 and answer_id == self.next_id:
                if error:
                    raise BrowserError("firefox: %s: %s" % (name, error.get("message") or error.get("error")))
                return result

    def navigate(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def run(self, script):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": []})["value"]

    def screenshot(self):
        result = self.command("WebDriver:TakeScreenshot", {"full": True, "hash": False})
        return base64.b64decode(result["value"])

    def close(self):
        try:
            if self.socket and self.process.poll() is None:
                self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
                self.process.wait(timeout=10)
        except (BrowserError, OSError, subprocess.TimeoutExpired):
            pass
        if self.socket:
            self.socket.close()
        end_group(self.process)
        if self.log:
            self.log.close()


def write_pages(program, work, entries, checks):
    site = os.path.join(work.encode(), b"site")
    for entry in entries:
        path = os.path.join(site, *entry.parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(entry.content())
    env = dict(os.environ, LC_ALL="ja_JP.UTF-8")
    pages = {}
    for page, options in (("plain.html", []), ("titles.html", ["--titles"])):
        done = subprocess.run([program, "--html", "--txt"] + options + ["-o", page, "site"], cwd=work, env=env,
                              capture_output=True)
        if checks.check("yoriyori-page writes %s" % page, done.returncode == 0,
                        done.stderr.decode(errors="replace")):
            problem = ""
            try:
                open(os.path.join(work, page), "rb").read().decode("utf-8")
            except UnicodeDecodeError as error:
                problem = str(error)
            checks.check("%s is valid UTF-8" % page, not problem, problem)
            pages[page] = options
    return site, pages


def expected_link_text(entry, titles):
    name = entry.shown[-1]
    if titles and entry.title_shown is not None:
        return entry.title_shown + " / " + name
    return name


def check_page(browser, work, site, page, titles, entries, checks):
    url = "file://" + urllib.parse.quote(os.path.join(work, page))
    what = "%s %s" % (browser.name, page)
    browser.navigate(url)
    shown = browser.run(READ_PAGE)
    checks.check(what + ": read as UTF-8", shown["charset"] == "UTF-8", shown["charset"])
    checks.check(what + ": heading", shown["heading"] == "ファイル一覧", repr(shown["heading"]))
    root = site.decode()
    expected_dirs = sorted({"/".join([root] + entry.shown[:-1]) for entry in entries})
    checks.check(what + ": directory lines", sorted(shown["dirs"]) == expected_dirs,
                 "shown %r, wanted %r" % (shown["dirs"], expected_dirs))

    by_path = {os.path.join(site, *entry.parts): entry for entry in entries}
    checks.check(what + ": one link per file", len(shown["links"]) == len(entries),
                 "%d links for %d files" % (len(shown["links"]), len(entries)))
    for link in shown["links"]:
        path = urllib.parse.unquote_to_bytes(urllib.parse.urlsplit(link["href"]).path)
        entry = by_path.get(path)
        if not checks.check(what + ": the href is a file's exact path", entry is not None,
                            "%s gives %r" % (link["href"], path)):
            continue
        checks.check(what + ": link text of " + entry.marker, link["text"] == expected_link_text(entry, titles),
                     "shown %r" % link["text"])
        try:
            browser.navigate(link["href"])
            body = browser.run(READ_BODY)
            checks.check(what + ": the link opens " + entry.marker, entry.marker in body, repr(body[:200]))
        except BrowserError as error:
            checks.check(what + ": the link opens " + entry.marker, False, str(error))
    return url


def main():
    program, screenshots = sys.argv[1], sys.argv[2]
    # Ended from outside, the browsers still end with the script.
    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, lambda number, frame: sys.exit(128 + number))
    os.makedirs(screenshots, exist_ok=True)
    checks = Checks()
    work = tempfile.mkdtemp(prefix="yoriyori-browser-")
    started = time.monotonic()
    try:
        entries = fixture_entries()
        site, pages = write_pages(os.path.abspath(program), work, entries, checks)
        for kind in (Chromium, Firefox):
            browser = kind(work)
            try:
                browser.start()
                for page, options in pages.items():
                    url = check_page(browser, work, site, page, bool(options), entries, checks)
                    if options:
                        # The page with titles and Shift_JIS names, as a user sees it.
                        browser.navigate(url)
                        shot = os.path.join(screenshots, "%s-%s.png" % (kind.name, page.split(".")[0]))
                        with open(shot, "wb") as f:
                            f.write(browser.screenshot())
                        print("screenshot: " + shot)
            except (BrowserError, OSError) as error:
                checks.check(kind.name + " runs", False, str(error))
            finally:
                browser.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("browser: took %.1f s" % (time.monotonic() - started))
    print("browser: %d passed, %d failed" % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
