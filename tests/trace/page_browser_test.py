#!/usr/bin/python3
"""The session's page in a real browser: Debian's chromium, headless, driven by chromedriver
through python3-selenium. It writes a page for a scripted session of general, opens it, and
checks that the snapshots are shown, that calls fold and unfold, that the search finds a
message, that the filters (hit tests, messages by name, a window) hide and show their lines, and
that a window procedure's call links to the DispatchMessage that caused it.

Usage: page_browser_test.py BIN_DIR SCRIPT"""
import os
import shutil
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SKIP = 77
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=1400,1600",
                 "--user-data-dir=" + profile):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium refuses to run as root with its sandbox
    return webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                            options=options)


def press(driver, element):
    """A click as a person makes it, on the element in the middle of the window (the page's
    controls stay at the top)."""
    driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
    element.click()


def lines_with(driver, text):
    """How many of the page's lines hold the text (counted in the page, all at once, so that a
    section drawn again meanwhile does no harm)."""
    return driver.execute_script(
        "return [...document.querySelectorAll('.line')].filter(l => l.textContent.includes(arguments[0])).length",
        text)


def section(driver, title):
    for s in driver.find_elements(By.CSS_SELECTOR, "section"):
        if s.find_element(By.TAG_NAME, "h2").text == "# " + title:
            return s
    raise AssertionError("no section " + title)


def main():
    bin_dir, script = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if not (shutil.which("chromium") or os.path.exists("/usr/bin/chromium")):
        print("chromium is not installed")
        return SKIP
    work = tempfile.mkdtemp(prefix="win-page-test-")
    try:
        page = os.path.join(work, "page.html")
        run = subprocess.run([os.path.join(bin_dir, "win"), "--script", script, "--trace-html", page, "general"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60, cwd=work)
        if run.returncode != 0:
            print("win failed:", run.stderr.decode())
            return 1
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.get("file://" + page)
            wait = WebDriverWait(driver, 10)
            click = section(driver, "click right 300 200")
            driver.execute_script("arguments[0].scrollIntoView()", click)
            wait.until(lambda d: click.find_elements(By.CSS_SELECTOR, ".trace .line"))

            # The snapshot after the right click: a whole screen, decoded by the browser.
            img = click.find_element(By.CSS_SELECTOR, "img.snapshot")
            wait.until(lambda d: d.execute_script("return arguments[0].complete", img))
            width = driver.execute_script("return arguments[0].naturalWidth", img)
            check(width == 640, "the snapshot after a section is shown (%s pixels wide)" % width)

            # The window procedure's WM_PAINT is folded; unfolding shows its TextOut calls.
            paint = [l for l in click.find_elements(By.CSS_SELECTOR, ".line") if "WM_PAINT, " in l.text
                     and l.text.lstrip("\u25b8\u25be ").startswith("WNDPROC")][0]
            box = paint.find_element(By.XPATH, "..")
            box_id = box.get_attribute("id")
            check(not box.find_elements(By.CSS_SELECTOR, ".kids"), "a window procedure's calls start folded")
            press(driver, paint.find_element(By.CSS_SELECTOR, ".toggle"))
            box = driver.find_element(By.ID, box_id)
            check(any("TextOut(" in l.text for l in box.find_elements(By.CSS_SELECTOR, ".kids .line")),
                  "unfolding WM_PAINT shows its TextOut calls")
            press(driver, box.find_element(By.CSS_SELECTOR, ".toggle"))
            box = driver.find_element(By.ID, box_id)
            check(not box.find_elements(By.CSS_SELECTOR, ".kids"), "folding it again hides them")

            # A section folds and unfolds as a whole.
            press(driver, click.find_element(By.TAG_NAME, "h2"))
            check(not click.find_element(By.CSS_SELECTOR, ".body").is_displayed(), "a section folds")
            press(driver, click.find_element(By.TAG_NAME, "h2"))
            check(click.find_element(By.CSS_SELECTOR, ".body").is_displayed(), "and unfolds")

            # Hit tests are hidden by default; the check box shows them, and hides them again.
            check(not lines_with(driver, "WM_NCHITTEST"), "hit-test lines are hidden by default")
            driver.find_element(By.ID, "show-noise").click()
            click = section(driver, "click right 300 200")
            check(lines_with(driver, "WM_NCHITTEST"), "the check box shows hit-test lines")
            driver.find_element(By.ID, "show-noise").click()
            check(not lines_with(driver, "WM_NCHITTEST"), "unchecked, it hides them again")

            # Messages named in the box are hidden with what they call; a window's box hides its messages.
            check(lines_with(driver, ", WM_PAINT, "), "WM_PAINT is shown at first")
            driver.find_element(By.ID, "omit-messages").send_keys("WM_PAINT")
            wait.until(lambda d: not lines_with(d, ", WM_PAINT, "))
            check(not lines_with(driver, "BeginPaint("), "hiding WM_PAINT hides what it called")
            driver.find_element(By.ID, "omit-messages").clear()
            driver.execute_script("document.getElementById('omit-messages').dispatchEvent(new Event('input'))")
            wait.until(lambda d: lines_with(d, ", WM_PAINT, "))
            main_window = driver.find_element(By.CSS_SELECTOR, "#windows input.window")
            press(driver, main_window)
            check(not lines_with(driver, "WNDPROC(0x"), "a window's check box hides its messages")
            press(driver, main_window)
            check(lines_with(driver, "WNDPROC(0x"), "and shows them again")

            # The search finds a message, counts its calls and goes to the first.
            search = driver.find_element(By.ID, "search")
            search.send_keys("WM_RBUTTONDOWN")
            wait.until(lambda d: "match" in d.find_element(By.ID, "hits").text)
            count = driver.find_element(By.ID, "hits").text
            search.send_keys(Keys.ENTER)
            current = driver.find_elements(By.CSS_SELECTOR, ".line.current")
            check(current and "WM_RBUTTONDOWN" in current[0].text and current[0].is_displayed(),
                  "the search finds WM_RBUTTONDOWN (%s)" % count)

            # From the window procedure's call to the DispatchMessage that caused it.
            link = [a for a in driver.find_elements(By.CSS_SELECTOR, "a.cause") if "dispatched by" in a.text][0]
            press(driver, link)
            current = driver.find_elements(By.CSS_SELECTOR, ".line.current")
            check(current and "DispatchMessage(" in current[0].text, "a WNDPROC call links to its DispatchMessage")

            errors = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
            check(not errors, "the page's script reports no errors %s" % errors)
        finally:
            driver.quit()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
