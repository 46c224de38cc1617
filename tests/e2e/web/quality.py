# SPDX-License-Identifier: MIT
"""The page as the web's own tools judge it, in Debian's Chromium: Lighthouse (mobile) and
axe-core, at the versions tests/e2e/web/quality/ pins and scripts/install-deps installs."""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

from testkit.browser import Chromium, Site
from testkit.driver import die_with_parent, run
from testkit.page import Page
from testkit.report import Checks, Failure

CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
RUNS = 3  # Lighthouse's own advice: judge performance by the median of several runs


def lighthouse(tools, url, checks):
    cli = os.path.join(tools, "node_modules", "lighthouse", "cli", "index.js")
    if not os.path.exists(cli):
        raise Failure(f"no Lighthouse at {cli}: run scripts/install-deps test")
    flags = "--headless --disable-gpu --no-first-run" + (" --no-sandbox" if os.geteuid() == 0 else "")
    reports = []
    with tempfile.TemporaryDirectory(prefix="vandrel-lighthouse-") as folder:
        for number in range(RUNS):
            path = os.path.join(folder, f"{number}.json")
            subprocess.run(["node", cli, url, "--quiet", "--output=json", f"--output-path={path}",
                            f"--chrome-flags={flags}", "--only-categories=" + ",".join(CATEGORIES)],
                           check=True, timeout=120, stdin=subprocess.DEVNULL,
                           env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"},
                           preexec_fn=die_with_parent)
            with open(path, encoding="utf-8") as report:
                reports.append(json.load(report))
    scores = {category: [report["categories"][category]["score"] for report in reports]
              for category in CATEGORIES}
    performance = statistics.median(scores["performance"])
    checks.expect(performance >= 0.95, f"performance is at least 0.95: {scores['performance']}")
    paints = [report["audits"]["largest-contentful-paint"].get("numericValue") for report in reports]
    checks.expect(all(paint for paint in paints), f"with a largest contentful paint: {paints} ms")
    for category in CATEGORIES[1:]:
        failing = sorted({audit for report in reports
                          for audit, result in report["audits"].items()
                          if result.get("score") is not None and result["score"] < 1 and
                          audit in {ref["id"] for ref in report["categories"][category]["auditRefs"]
                                    if ref.get("weight")}})
        checks.expect(all(score == 1 for score in scores[category]),
                      f"{category} scores 1: {scores[category]} {failing or ''}")


def axe(tools, url, checks):
    source = os.path.join(tools, "node_modules", "axe-core", "axe.min.js")
    if not os.path.exists(source):
        raise Failure(f"no axe-core at {source}: run scripts/install-deps test")
    with open(source, encoding="utf-8") as file:
        script = file.read()
    cases = [("the window", "", (720, 600), "ru"), ("the window on a phone", "", (390, 844), "ru"),
             ("the table", "#table", (1280, 900), "ru"), ("the table on a phone", "#table", (320, 568), "ru"),
             ("the table in English", "#table", (1280, 900), "en"),
             ("a row's address", "#gaal-korsar", (390, 844), "en")]
    for what, fragment, viewport, language in cases:
        with Chromium(1, viewport, viewport[0] < 500) as browser:
            if fragment:
                browser.navigate(url + fragment)
            else:
                Page(browser, url, None)
            if language == "en":
                browser.evaluate("document.getElementById('vandrel-language').click(), 0")
            browser.evaluate(script + "; 0")
            found = browser.evaluate("""axe.run(document, {resultTypes: ['violations']})
                .then(result => result.violations.map(v => [v.id, v.nodes.length,
                    v.nodes.slice(0, 2).map(node => node.target.join(' '))]))""")
            checks.expect(found == [], f"axe-core finds nothing wrong with {what}: {found}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--tools", required=True, help="where Lighthouse and axe-core are installed")
    parser.add_argument("check", choices=("Lighthouse", "Axe"))
    args = parser.parse_args()
    checks = Checks()
    with Site(args.site) as site:
        (lighthouse if args.check == "Lighthouse" else axe)(args.tools, site.url, checks)
    checks.verdict()


if __name__ == "__main__":
    sys.exit(run(main))
