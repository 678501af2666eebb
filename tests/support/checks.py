"""The count of a check script's checks: each failure is printed as it happens, and the
script's last line gives the counts ("NAME: N passed, M failed")."""


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, what, ok, detail=""):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print("FAILED: %s%s" % (what, (": " + detail) if detail else ""), flush=True)
        return ok
