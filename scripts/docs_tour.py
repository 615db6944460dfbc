#!/usr/bin/python3
"""The designer's guide walked through the running editor, with a picture at each step.

    docs_tour.py QEV_PROGRAM RAVELRUN_PROGRAM WORK IMAGES ADDRESS DISPLAY

The editor runs as "qev remote ADDRESS" on the X display DISPLAY (a virtual one, made by
scripts/docs-screenshots.sh), in WORK with WORK/home as its home. This program drives it only as
a user does, through the remote control: clicks, drags, keys and typed text, and "json:" reads of
what the editor shows, which it finds as the eye does (a window by the text it shows, a field
after its label). At each step of the guide it saves the display as IMAGES/<name>.png; the player
adds the picture of the exported project. The first step that does not show what the guide says
ends the run with its name and exit code 1.

It is also an example of a remote-control client that drives the editor for a test of its own:
class Editor holds the protocol and the reading of replies, class Tour the guide's steps.
Python 3's standard library only.
"""

import os
import re
import signal
import socket
import struct
import subprocess
import sys
import time
import zlib

PORT = 27015
# Only a hung editor takes this long.
HANG_LIMIT = 60.0
# IDs looked for beyond the largest one found so far.
SWEEP_MARGIN = 256
# "json:" round trips after an event command: each takes at least one turn of the editor's main
# loop, and each turn plays one queued event.
SETTLE_ROUND_TRIPS = 4
# A click is given this long besides, so that its release is surely played before the next event
# command would discard it.
CLICK_SETTLE = 0.15
# Two releases on one object closer than the editor's double-click time (300 ms) make a double
# click: clicks are kept this far apart.
CLICK_GAP = 0.4
# Longer than the 10 ms that a "mm:" move waits before its first step.
MOVE_STEP = 0.03

# Key identifiers of the framework (the "key:" command's second number).
GK_ACTION, GK_DOWN, GK_RIGHT, GK_ESCAPE = 1, 2, 5, 8
GK_BACKSPACE, GK_TAB, GK_END, GK_SELECT_ALL = 11, 12, 14, 15

# Control class IDs as replies write them.
BUTTON, COMPOSITE, INPUT_FIELD = -20, -21, -40
SCROLL_VIEW, TABLE_VIEW, SCROLL_BAR, SLIDER, HEADER = -29, -31, -4, -16, -3
MENU, MENU_ITEM, COMBO_BOX, LIST_ITEM = -37, -39, -32, -34

ROOT_ID = 1
# The message box in front has this window ID.
BOX_WINDOW_ID = 990000
ANIMATION_WINDOW_ID = 764
NEW_CHAIN_BUTTON_ID = 784
APPEND_ANIMATION_BUTTON_ID = 776
# A template of the controls window is at least this high; its label less.
TEMPLATE_MIN_HEIGHT = 40.0
SCROLL_TRIES = 6
# How far inside its track's ends a scroll bar is clicked: the ends touch its arrow buttons.
TRACK_INSET = 3.0
# How far inside its left edge an object is clicked whose centre is cut off.
VISIBLE_INSET = 6.0


class StepFailed(Exception):
    """What the editor did not show, in the words of the step."""


class Record:
    """One object of a reply: its class, depth, place and size relative to its parent, its ID and
    the text it shows (by its text ID or as it is)."""

    __slots__ = ("class_id", "indent", "x", "y", "width", "height", "id", "text_id", "text", "left",
                 "top", "hidden", "parent", "visibility_read", "grayed")

    def __init__(self, class_id, indent):
        self.class_id, self.indent = class_id, indent
        self.x = self.y = self.width = self.height = 0.0
        self.id, self.text_id, self.text = 0, -1, ""
        # The place relative to the parent of the reply's own object.
        self.left = self.top = 0.0
        self.hidden, self.parent, self.visibility_read, self.grayed = False, -1, False, False


def records_of(body):
    """The objects of a reply in the order written: each begins with its class ID, its own fields
    come first, its label before the next object begins."""
    records = []
    placed = False
    for line in body.split("\n"):
        key_at = line.find('"')
        if key_at < 0:
            continue
        value_at = line.find('": ', key_at)
        if value_at < 0:
            continue
        key = line[key_at + 1:value_at]
        value = line[value_at + 3:]
        if key == "ControlClassID":
            records.append(Record(int(float(value.rstrip(","))), key_at))
            placed = False
            continue
        if not records:
            continue
        record = records[-1]
        if not placed and key in ("XPos", "YPos", "Width", "Height"):
            number = float(value.rstrip(","))
            if key == "XPos":
                record.x = number
            elif key == "YPos":
                record.y = number
            elif key == "Width":
                record.width = number
            else:
                record.height = number
        elif not placed and key == "ObjectID":
            record.id = int(float(value.rstrip(",")))
            placed = True
            # The nearest object before it that was written less deep is its parent.
            for i in range(len(records) - 2, -1, -1):
                if records[i].indent < record.indent:
                    record.left = records[i].left + records[i].x
                    record.top = records[i].top + records[i].y
                    record.parent = i
                    break
        elif placed and not record.visibility_read and key == "Invisible":
            record.visibility_read = True
            record.hidden = value.startswith("true") or (record.parent >= 0 and records[record.parent].hidden)
        elif placed and key in ("GrayedOut", "Disabled") and value.startswith("true"):
            record.grayed = True
        elif key == "Text" and not record.text and len(value) > 2 and value[0] == '"':
            record.text = value[1:value.rfind('"')]
        elif key == "TextID" and record.text_id == -1 and value.rstrip(",") not in ("", "-1"):
            record.text_id = int(float(value.rstrip(",")))
    return records


class Shown:
    """One object as "json:" shows it: its class, place and size (relative to its parent), whether
    it is invisible, the whole reply and its records."""

    def __init__(self, object_id, body):
        self.id, self.body = object_id, body
        self._records = None
        match = re.match(r'\{\n"([^"]+)"', body)
        self.class_name = match.group(1) if match else ""
        self.x, self.y = number_in(body, "XPos"), number_in(body, "YPos")
        self.width, self.height = number_in(body, "Width"), number_in(body, "Height")
        invisible, visible = body.find('"Invisible": true'), body.find('"Invisible": false')
        self.invisible = invisible >= 0 and (visible < 0 or invisible < visible)

    @property
    def records(self):
        if self._records is None:
            self._records = records_of(self.body)
        return self._records

    def __bool__(self):
        return bool(self.body)


def number_in(body, key):
    match = re.search('"' + key + r'": (-?[0-9.]+)', body)
    return float(match.group(1)) if match else 0.0


def find_record(records, fits, after=-1):
    """The index of the first shown record after the index that fits, or -1."""
    for i in range(after + 1, len(records)):
        if not records[i].hidden and fits(records[i]):
            return i
    return -1


class Editor:
    """A client of the editor's remote control: one command per connection (the editor takes one
    command per received block, and a connection's end ends the block), events played before the
    next command, replies read whole, and what the user sees found in them."""

    def __init__(self, program, address):
        self.address = address
        self.language = [""]
        lng = os.path.join(os.path.dirname(program), "Resources", "LanguageFiles", "English.lng")
        with open(lng, encoding="utf-8", errors="replace") as lines:
            self.language += [line.rstrip("\r\n") for line in lines]
        self.next_id, self.largest_id, self.found = 1, 1, {}
        self.settle_id = ROOT_ID
        self.last_click = 0.0
        self.tool_windows, self.tool_places = set(), {}
        self.work_area = (0.0, 0.0)
        self.menu_bar_id, self.menu_bar = 0, None
        self.last_showing = {}

    # ---- the protocol ----

    def connect(self):
        return socket.create_connection((self.address, PORT), timeout=HANG_LIMIT)

    def send(self, command, settle=True):
        """An event command; then the round trips that let the editor play it. Each byte of a
        "string:" text is one character code: the text goes as Latin-1."""
        with self.connect() as client:
            client.sendall(command.encode("latin-1"))
            client.shutdown(socket.SHUT_WR)
            while client.recv(65536):
                pass
        for _ in range(SETTLE_ROUND_TRIPS if settle else 0):
            self.json(self.settle_id)

    def json(self, object_id):
        """The object as the editor shows it now; an empty Shown for none. The editor tells its
        client of each dialog it shows by "diagid:" and the dialog's ID, between its replies."""
        data = b""
        with self.connect() as client:
            client.sendall(b"json:%d" % object_id)
            while True:
                while data.startswith(b"diagid:"):
                    end = 7
                    while end < len(data) and data[end:end + 1].isdigit():
                        end += 1
                    if end == len(data):
                        break
                    data = data[end:]
                if data.startswith(b"dialog not found\r\n"):
                    return Shown(object_id, "")
                line_end = data.find(b"\n")
                if data.startswith(b"json:") and line_end > 0:
                    start = line_end + 1
                    length = int(data[5:line_end])
                    if len(data) >= start + length:
                        return Shown(object_id, data[start:start + length].decode("utf-8", "replace"))
                chunk = client.recv(1 << 20)
                if not chunk:
                    raise StepFailed("the editor ended the reply to json:%d after %d bytes" % (object_id, len(data)))
                data += chunk

    def eventually(self, state, what):
        """Asks until the state holds (its value, when true); only a hung editor makes it fail."""
        deadline = time.monotonic() + HANG_LIMIT
        while time.monotonic() < deadline:
            value = state()
            if value:
                return value
            self.json(self.settle_id)
        raise StepFailed(what)

    # ---- what the user sees ----

    def says(self, record, text):
        """The record shows the text, by its ID or as it is."""
        text_id = record.text_id
        return record.text == text or (0 < text_id < len(self.language) and self.language[text_id] == text)

    def find_text(self, records, text, after=-1):
        return find_record(records, lambda record: self.says(record, text), after)

    def field_after(self, records, label):
        """The input field after the label, the way the eye finds it."""
        at = self.find_text(records, label)
        return -1 if at < 0 else find_record(records, lambda record: record.class_id == INPUT_FIELD, at)

    @staticmethod
    def field_text(records, at):
        """The text an input field shows: its editing text's."""
        for i in range(at + 1, len(records)):
            if records[i].indent <= records[at].indent:
                break
            if records[i].text:
                return records[i].text
        return ""

    def sweep(self):
        """Asks for IDs from the last one looked at until the margin past the largest found."""
        while self.next_id <= self.largest_id + SWEEP_MARGIN:
            shown = self.json(self.next_id)
            if shown:
                self.found[self.next_id] = shown.class_name
                self.largest_id = self.next_id
            self.next_id += 1

    def start(self):
        """Waits until the editor serves; finds its menu bar, work area and docked tool windows."""
        deadline = time.monotonic() + HANG_LIMIT
        while True:
            try:
                self.connect().close()
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise StepFailed("the editor does not serve on %s:%d" % (self.address, PORT))
                time.sleep(0.05)
        self.sweep()
        bars = [i for i, name in self.found.items() if name == "GUIMenuBar"]
        if len(bars) != 1:
            raise StepFailed("the editor shows %d menu bars" % len(bars))
        self.menu_bar_id = bars[0]
        self.menu_bar = self.json(self.menu_bar_id)
        self.settle_id = self.menus(self.menu_bar)[0][0].id
        self.work_area = (self.menu_bar.x, self.menu_bar.y + self.menu_bar.height)
        for object_id, name in self.found.items():
            if name == "Window" and not self.json(object_id).invisible:
                self.tool_windows.add(object_id)
        self.find_tool_places()

    def find_tool_places(self):
        """The tool windows' places on the screen, from the root's reply (it holds the whole tree)."""
        screen = self.json(ROOT_ID).records
        for object_id in self.tool_windows | {ANIMATION_WINDOW_ID}:
            window = self.json(object_id)
            at = find_record(screen, lambda record: record.id == object_id and record.width == window.width
                             and record.height == window.height)
            if at >= 0:
                self.tool_places[object_id] = (screen[at].left + screen[at].x, screen[at].top + screen[at].y)

    @staticmethod
    def menus(bar):
        """The bar's menus: each title item with the items of the menu it opens."""
        records = bar.records
        title_indent = min((r.indent for r in records if r.class_id == MENU_ITEM), default=0)
        menus, menu = [], None
        for record in records:
            if record.class_id == MENU_ITEM and record.indent == title_indent:
                menus.append((record, []))
                menu = None
            elif menus and record.class_id == MENU and menu is None:
                menu = record
            elif menu is not None and record.class_id == MENU_ITEM and menu.indent < record.indent <= menu.indent + 4:
                menus[-1][1].append(record)
        return menus

    def window_place(self, window):
        """The screen place of the window's top left corner: a tool window's from the root's reply,
        a message box's on the program window, an editor dialog's in the work area."""
        if window.id in self.tool_places:
            return self.tool_places[window.id]
        if window.id == BOX_WINDOW_ID:
            return (window.x, window.y)
        return (self.work_area[0] + window.x, self.work_area[1] + window.y)

    def at(self, window, record, centre=False):
        """The screen place of an object of the window's reply: its top left corner, or its centre."""
        place = self.window_place(window)
        half = 0.5 if centre else 0.0
        return (place[0] - window.x + record.left + record.x + record.width * half,
                place[1] - window.y + record.top + record.y + record.height * half)

    def window_showing_now(self, text):
        self.sweep()
        for object_id, name in sorted(self.found.items()):
            if "Window" not in name:
                continue
            window = self.json(object_id)
            if window and not window.invisible and self.find_text(window.records, text) >= 0:
                return window
        # IDs given out meanwhile are looked at again.
        self.next_id = self.largest_id + 1
        return None

    def window_with(self, text):
        """The shown window that holds the text, once the editor shows it."""
        return self.eventually(lambda: self.window_showing_now(text), "no window shows \"%s\"" % text)

    def tool_window_showing(self, prefix):
        """The tool window that shows a text beginning with the prefix (the one that did last is
        asked first), or an empty Shown."""
        def shows(window):
            return any(not r.hidden and r.text.startswith(prefix) for r in window.records)
        last = self.last_showing.get(prefix)
        if last in self.tool_windows:
            window = self.json(last)
            if shows(window):
                return window
        for object_id in sorted(self.tool_windows):
            window = self.json(object_id)
            if shows(window):
                self.last_showing[prefix] = object_id
                return window
        return Shown(0, "")

    def tool_window_saying(self, text):
        for object_id in sorted(self.tool_windows):
            window = self.json(object_id)
            if self.find_text(window.records, text) >= 0:
                return window
        return Shown(0, "")

    def locate(self, object_id):
        """The shown window that holds the object, and the object's record in it."""
        windows = sorted(self.tool_windows) + [i for i, name in self.found.items()
                                               if name == "Window" and i not in self.tool_windows]
        for window_id in windows:
            window = self.json(window_id)
            if not window or window.invisible:
                continue
            for record in window.records:
                if record.id == object_id and not record.hidden:
                    return window, record
        raise StepFailed("no window shows object %d" % object_id)

    def message_box_with(self, text):
        """The message box in front, once it shows a text that holds the text."""
        def shown():
            box = self.json(BOX_WINDOW_ID)
            return box if box and not box.invisible and any(text in r.text for r in box.records) else None
        return self.eventually(shown, "no message box says \"%s\"" % text)

    def box_gone(self):
        self.eventually(lambda: (lambda box: not box or box.invisible)(self.json(BOX_WINDOW_ID)),
                        "the message box stays")

    # ---- the user's actions ----

    def click(self, x, y):
        while time.monotonic() < self.last_click + CLICK_GAP:
            self.json(self.settle_id)
        self.send("click:%d,%d" % (int(x), int(y)))
        played = time.monotonic() + CLICK_SETTLE
        while time.monotonic() < played:
            self.json(self.settle_id)
        self.last_click = time.monotonic()

    def click_on(self, window, record):
        """At the object's centre, or, where the objects that hold it cut its centre off, a little
        inside its left edge, where a user sees it."""
        records = window.records
        x, y = self.at(window, record, True)
        left, top = self.at(window, record)
        right, bottom = left + record.width, top + record.height
        for other in records:
            if (other.id != record.id or other.left + other.x != record.left + record.x
                    or other.top + other.y != record.top + record.y or other.width != record.width):
                continue
            i = other.parent
            while i >= 0:
                holder = records[i]
                corner = self.at(window, holder)
                right = min(right, corner[0] + holder.width)
                bottom = min(bottom, corner[1] + holder.height)
                i = holder.parent
            break
        if x >= right:
            x = min(left + VISIBLE_INSET, (left + right) / 2)
        if y >= bottom:
            y = (top + bottom) / 2
        self.click(x, y)

    def click_button(self, window, label, settle=True):
        for record in window.records:
            if record.class_id == BUTTON and self.says(record, label) and not record.hidden:
                x, y = self.at(window, record, True)
                self.send("click:%d,%d" % (int(x), int(y)), settle)
                return
        raise StepFailed("no button \"%s\" in window %d" % (label, window.id))

    def click_text(self, window, text):
        at = self.find_text(window.records, text)
        if at < 0:
            raise StepFailed("window %d shows no \"%s\"" % (window.id, text))
        self.click_on(window, window.records[at])

    def press_key(self, key):
        self.send("key:0,%d" % key)

    def type_text(self, text):
        self.send("string:" + text)

    def point_at(self, x, y):
        target = "%d,%d" % (int(x), int(y))
        self.send("mm:%s,%s" % (target, target))
        played = time.monotonic() + MOVE_STEP
        while time.monotonic() < played:
            self.json(self.settle_id)

    def drag(self, start, end):
        """Presses the button at one place, moves the pointer with it held to the other, lets go."""
        target = "%d,%d" % (int(end[0]), int(end[1]))
        self.send("lbd:%d,%d" % (int(start[0]), int(start[1])))
        # The move's first step is played once the editor's clock has passed its delay; the
        # release then ends the move there.
        self.send("mm:%s,%s" % (target, target))
        played = time.monotonic() + MOVE_STEP
        while time.monotonic() < played:
            self.json(self.settle_id)
        self.send("lbu:" + target)

    def retype(self, window, record, shown_length, text):
        """Clears the field the way a user does (to its end, then backspace over what it shows) and
        types the text."""
        self.click_on(window, record)
        self.press_key(GK_END)
        for _ in range(shown_length):
            self.press_key(GK_BACKSPACE)
        self.type_text(text)

    def type_into_field(self, window, at, text):
        """Typed into the window's field (the record of that index) in place of what it shows; once
        the field shows it."""
        records = self.json(window.id).records
        before = self.field_text(records, at)
        self.retype(window, records[at], len(before), text)
        self.eventually(lambda: self.field_text(self.json(window.id).records, at) == text,
                        "the field does not show the typed \"%s\"" % text)

    def choose_menu(self, title, item):
        """Opens the bar's menu by a click on its title and clicks its item where the open menu shows
        it."""
        for menu, entries in self.menus(self.menu_bar):
            if not self.says(menu, title):
                continue
            if not any(self.says(entry, item) for entry in entries):
                raise StepFailed("menu \"%s\" has no item \"%s\"" % (title, item))
            self.click(self.menu_bar.x + menu.x + menu.width / 2, self.menu_bar.y + menu.y + menu.height / 2)

            def open_entry():
                bar = self.json(self.menu_bar_id)
                for shown_menu, shown in self.menus(bar):
                    for entry in shown:
                        if shown_menu.id == menu.id and self.says(entry, item) and not entry.hidden:
                            return bar, entry
                return None
            bar, entry = self.eventually(open_entry, "the menu \"%s\" shows no \"%s\"" % (title, item))
            self.click(bar.x + entry.left + entry.x + entry.width / 2, bar.y + entry.top + entry.y + entry.height / 2)
            return
        raise StepFailed("no menu \"%s\" in the menu bar" % title)

    def choose_submenu(self, title, submenu, item):
        """Opens the menu, then the submenu by a click on its item; Right takes the focus into the
        submenu's first usable item, Down on to the item, Enter chooses it."""
        records = self.json(self.menu_bar_id).records
        opener = next((i for i, r in enumerate(records) if r.class_id == MENU_ITEM and self.says(r, submenu)), -1)
        if opener < 0:
            raise StepFailed("no menu item \"%s\"" % submenu)
        below = opener + 1
        steps = -1
        for i in range(below + 1, len(records)):
            if records[below].class_id != MENU or records[i].indent <= records[below].indent:
                break
            record = records[i]
            if record.parent != below or record.class_id != MENU_ITEM or record.grayed or record.height <= 0:
                continue
            steps += 1
            if self.says(record, item):
                break
        if steps < 0:
            raise StepFailed("the submenu \"%s\" has no item \"%s\"" % (submenu, item))
        self.choose_menu(title, submenu)
        self.press_key(GK_RIGHT)
        for _ in range(steps):
            self.press_key(GK_DOWN)
        self.press_key(GK_ACTION)

    def menu_entry_offered(self, title, item):
        self.menu_bar = self.json(self.menu_bar_id)
        for menu, entries in self.menus(self.menu_bar):
            if self.says(menu, title):
                for entry in entries:
                    if self.says(entry, item):
                        return not entry.grayed
        return False

    def show_animation_window(self):
        """Windows > Animations; its place on the screen from the root's reply."""
        self.choose_menu("Windows", "Animations")
        self.eventually(lambda: (lambda window: window and not window.invisible)(self.json(ANIMATION_WINDOW_ID)),
                        "Windows > Animations does not show the animation window")
        self.tool_windows.add(ANIMATION_WINDOW_ID)
        self.find_tool_places()

    def click_in_animation_window(self, object_id):
        window = self.json(ANIMATION_WINDOW_ID)
        at = find_record(window.records, lambda record: record.id == object_id)
        if at < 0:
            raise StepFailed("the animation window shows no object %d" % object_id)
        self.click_on(window, window.records[at])

    def arrange(self, arrangement):
        """Windows > Arrange windows > the arrangement; the windows take their places over some
        turns, until their sizes hold still."""
        self.choose_submenu("Windows", "Arrange windows", arrangement)
        sizes, still = "", 0
        deadline = time.monotonic() + HANG_LIMIT
        while still < SETTLE_ROUND_TRIPS and time.monotonic() < deadline:
            now = " ".join("%gx%g" % (w.width, w.height) for w in map(self.json, sorted(self.tool_windows)))
            still = still + 1 if now == sizes else 0
            sizes = now
        self.find_tool_places()

    def quit(self):
        """The protocol's quit: the editor ends without asking."""
        with self.connect() as client:
            client.sendall(b"quit")

    # ---- the controls window and the canvas ----

    def find_template(self, controls_id, name):
        """The controls window and its template of the name, once the search shows it."""
        controls = self.json(controls_id)
        records = controls.records
        view = find_record(records, lambda record: record.class_id == SCROLL_VIEW)
        label = -1 if view < 0 else self.find_text(records, name, view)
        if label < 0:
            return None
        # The template is the object that holds its label, or the label.
        at = label
        while at >= 0 and records[at].height < TEMPLATE_MIN_HEIGHT:
            at = records[at].parent
        return None if at < 0 else (controls, records[at])

    def scroll_into_view(self, controls_id, name, controls, template):
        """The templates stand in columns: a click on the scroll bar's track, where the template
        lies along them, until the template's centre shows."""
        for _ in range(SCROLL_TRIES):
            records = controls.records
            view = find_record(records, lambda record: record.class_id == SCROLL_VIEW)
            bar = find_record(records, lambda record: record.class_id == SCROLL_BAR and record.height > record.width)
            if view < 0:
                break
            centre = self.at(controls, template, True)[1]
            view_top = self.at(controls, records[view])[1]
            if view_top < centre < view_top + records[view].height:
                return controls, template
            content = find_record(records, lambda record: record.height > records[view].height, view)
            track = find_record(records, lambda record: record.class_id == SLIDER, bar)
            if bar < 0 or content < 0 or track < 0:
                break
            along = ((centre - self.at(controls, records[content])[1] - records[view].height / 2)
                     / (records[content].height - records[view].height))
            place = self.at(controls, records[track])
            height = records[track].height - 2 * TRACK_INSET
            self.click(place[0] + records[track].width / 2, place[1] + TRACK_INSET + min(max(along, 0.0), 1.0) * height)
            found = self.find_template(controls_id, name)
            if not found:
                break
            controls, template = found
        raise StepFailed("the controls window's scroll bar does not bring \"%s\" into view" % name)

    def child_ids(self, dialog_id):
        return {r.id for r in self.json(dialog_id).records if r.id not in (0, dialog_id)}

    def drag_control(self, controls_id, name, dialog_id, offset):
        """Finds the template by a search in the controls window and drags it onto the dialog at
        the offset; the new control's ID."""
        controls = self.json(controls_id)
        records = controls.records
        search = find_record(records, lambda record: record.class_id == INPUT_FIELD)
        if search < 0:
            raise StepFailed("the controls window has no search field")
        self.click_on(controls, records[search])
        for _ in self.field_text(records, search):
            self.press_key(GK_BACKSPACE)
        self.type_text(name)
        controls, template = self.eventually(lambda: self.find_template(controls_id, name),
                                             "the controls window shows no template \"%s\"" % name)
        controls, template = self.scroll_into_view(controls_id, name, controls, template)
        start = self.at(controls, template, True)
        canvas, dialog = self.locate(dialog_id)
        corner = self.at(canvas, dialog)
        before = self.child_ids(dialog_id)
        self.drag(start, (corner[0] + offset[0], corner[1] + offset[1]))
        made = self.eventually(lambda: self.child_ids(dialog_id) - before,
                               "dragging \"%s\" onto the dialog made no control" % name)
        return max(made)

    def select_on_canvas(self, object_id, class_name):
        canvas, record = self.locate(object_id)
        self.click_on(canvas, record)
        self.eventually(lambda: self.tool_window_showing("Attributes  (%s)" % class_name),
                        "a click on control %d does not show it in the attribute window" % object_id)

    # ---- the attribute window ----

    def attributes(self):
        return self.tool_window_showing("Attributes  (")

    def attribute_field(self, attribute):
        """The attribute window, the index of the attribute's field in it and the value it shows."""
        window = self.attributes()
        records = window.records
        at = self.field_after(records, attribute)
        return window, at, (self.field_text(records, at) if at >= 0 else "")

    def attribute_shown(self, attribute):
        """The first text after the attribute's label: an input field's text, a combo box's choice."""
        records = self.attributes().records
        label = self.find_text(records, attribute)
        if label < 0:
            return ""
        value = find_record(records, lambda record: bool(record.text), label)
        return records[value].text if value >= 0 else ""

    def scroll_attributes(self, find):
        """Clicks on the attribute table's scroll bars' tracks, where the object that the finder
        picks out lies along the rows and the columns, until its centre shows."""
        for _ in range(SCROLL_TRIES * 2):
            window = self.attributes()
            records = window.records
            target = find(records)
            table = find_record(records, lambda record: record.class_id == TABLE_VIEW)
            viewport = find_record(records, lambda record: record.parent == table, table)
            content = find_record(records, lambda record: record.parent == viewport, viewport)
            if min(target, table, viewport, content) < 0:
                return False
            view, inner = records[viewport], records[content]
            centre = self.at(window, records[target], True)
            corner = self.at(window, view)
            # The column titles stand over the viewport's top rows.
            top = corner[1]
            for record in records:
                if record.class_id != HEADER:
                    continue
                place = self.at(window, record)
                if (place[1] <= corner[1] and place[1] + record.height > top and place[0] < corner[0] + view.width
                        and place[0] + record.width > corner[0]):
                    top = place[1] + record.height
            across = corner[0] < centre[0] < corner[0] + view.width
            along = top < centre[1] < corner[1] + view.height
            if across and along:
                return True
            bar = find_record(records, lambda record: record.class_id == SCROLL_BAR and record.parent == table
                              and (record.height > record.width) == (not along))
            track = find_record(records, lambda record: record.class_id == SLIDER and record.parent == bar, bar)
            if bar < 0 or track < 0:
                return False
            slider = records[track]
            place = self.at(window, slider)
            inner_place = self.at(window, inner)
            if not along:
                part = (centre[1] - inner_place[1] - view.height / 2) / (inner.height - view.height)
                self.click(place[0] + slider.width / 2,
                           place[1] + TRACK_INSET + min(max(part, 0.0), 1.0) * (slider.height - 2 * TRACK_INSET))
            else:
                part = (centre[0] - inner_place[0] - view.width / 2) / (inner.width - view.width)
                self.click(place[0] + TRACK_INSET + min(max(part, 0.0), 1.0) * (slider.width - 2 * TRACK_INSET),
                           place[1] + slider.height / 2)
        return False

    def scroll_to_attribute(self, attribute):
        if not self.scroll_attributes(lambda records: self.find_text(records, attribute)):
            raise StepFailed("the attribute window does not bring \"%s\" into view" % attribute)

    def type_attribute(self, attribute, value):
        """The value typed into the attribute's field in place of what it shows, then Return."""
        self.scroll_to_attribute(attribute)
        window, at, before = self.attribute_field(attribute)
        if at < 0:
            raise StepFailed("the attribute window has no field for " + attribute)
        self.retype(window, window.records[at], len(before), value)
        self.eventually(lambda: self.attribute_field(attribute)[2] == value,
                        "typed \"%s\" into %s, the field does not show it" % (value, attribute))
        self.press_key(GK_ACTION)

    def value_in_row(self, attribute):
        """The first text right of the attribute's label on its line."""
        window = self.attributes()
        records = window.records
        label = self.find_text(records, attribute)
        if label < 0:
            return ""
        line = self.at(window, records[label], True)[1]
        right = self.at(window, records[label])[0] + records[label].width
        for record in records:
            corner = self.at(window, record)
            if (not record.hidden and record.text and corner[0] >= right and corner[1] <= line
                    and corner[1] + record.height >= line):
                return record.text
        return ""

    def set_attributes(self, values):
        """Each (attribute, text, choice) typed into its field with the field's text selected whole,
        Return ends the edit. A choice's combo box searches its list for the name typed and opens
        the list, which Escape closes again. The row then shows what it holds (a number as the
        attribute holds it)."""
        for attribute, text, choice in values:
            self.scroll_to_attribute(attribute)
            window, at, _ = self.attribute_field(attribute)
            if at < 0:
                raise StepFailed("the attribute window has no field for " + attribute)
            self.click_on(window, window.records[at])
            self.press_key(GK_SELECT_ALL)
            self.type_text(text)
            # The keys are played one a turn: Return waits until the field shows them all.
            if not choice:
                self.eventually(lambda: self.attribute_field(attribute)[2] == text,
                                "typed \"%s\" into %s, the field does not show it" % (text, attribute))
            self.press_key(GK_ACTION)
            if choice:
                self.press_key(GK_ESCAPE)
                # A click beside the list shows the rows again.
                window = self.json(window.id)
                self.click_on(window, window.records[self.find_text(window.records, attribute)])
            shown = text + ".000000" if attribute in ("StartValue", "TargetValue") else text
            self.eventually(lambda: self.value_in_row(attribute) == shown,
                            "typed \"%s\" into %s, the attribute window shows \"%s\""
                            % (text, attribute, self.value_in_row(attribute)))


def write_png(path, width, height, pixel):
    """An RGBA PNG file whose pixel (x, y) is pixel(x, y) = (r, g, b, a)."""
    rows = b"".join(b"\0" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def sun(size, inner, outer):
    """A disc shading from the inner colour at its centre to the outer one at its rim, its edge
    smoothed."""
    def pixel(x, y):
        centre = (size - 1) / 2.0
        distance = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5 / (size / 2.0)
        alpha = max(0.0, min(1.0, (1.0 - distance) * size / 2.0))
        mix = min(distance, 1.0)
        return tuple(int(a + (b - a) * mix) for a, b in zip(inner, outer)) + (int(255 * alpha),)
    return pixel


def drawn(width, height, *drawing):
    """The RGBA bytes of a picture that ImageMagick's convert draws from its arguments."""
    command = ["convert", "-size", "%dx%d" % (width, height)] + list(drawing) + ["-depth", "8", "rgba:-"]
    pixels = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    if len(pixels) != width * height * 4:
        raise StepFailed("convert drew %d bytes for %d x %d pixels" % (len(pixels), width, height))
    return pixels


def write_psd(path, width, height, groups):
    """A layered Photoshop document as its designer's program writes it: each group (name and
    layers, the top-most first) holds pixel layers (name, left, top, width, height, RGBA bytes,
    the top-most first), each stored as raw alpha, red, green and blue channels; then the flattened
    picture. The file lists its layers from the bottom up, a group's layers between the record that
    ends it and the record that opens it."""
    def pascal(name):
        data = bytes([len(name)]) + name.encode("latin-1")
        return data + b"\0" * (-len(data) % 4)

    def section(kind):
        return b"8BIMlsct" + struct.pack(">I", 12) + struct.pack(">I", kind) + b"8BIMpass"

    def record(name, left, top, right, bottom, channels, blocks):
        extra = struct.pack(">II", 0, 0) + pascal(name) + blocks
        head = struct.pack(">iiiiH", top, left, bottom, right, len(channels))
        for channel_id, data in channels:
            head += struct.pack(">hI", channel_id, 2 + len(data))
        return head + b"8BIMnorm" + bytes([255, 0, 0, 0]) + struct.pack(">I", len(extra)) + extra

    # A group's records hold channels without pixels, as the designer's program writes them.
    empty = [(channel_id, b"") for channel_id in (-1, 0, 1, 2)]
    records, channel_data = [], []
    composite = bytearray(b"\xff" * (width * height * 4))
    for group_name, layers in reversed(groups):
        records.append(record("</Layer group>", 0, 0, 0, 0, empty, section(3)))
        channel_data += [struct.pack(">H", 0)] * len(empty)
        for name, left, top, layer_width, layer_height, rgba in reversed(layers):
            channels = [(channel_id, bytes(rgba[offset::4])) for channel_id, offset in ((-1, 3), (0, 0), (1, 1), (2, 2))]
            records.append(record(name, left, top, left + layer_width, top + layer_height, channels, b""))
            channel_data += [struct.pack(">H", 0) + data for _, data in channels]
            # The flattened picture: the layer over what lies below it.
            for y in range(layer_height):
                for x in range(layer_width):
                    if 0 <= left + x < width and 0 <= top + y < height:
                        source = (y * layer_width + x) * 4
                        target = ((top + y) * width + left + x) * 4
                        alpha = rgba[source + 3]
                        for c in range(3):
                            composite[target + c] = (rgba[source + c] * alpha + composite[target + c] * (255 - alpha)) // 255
        records.append(record(group_name, 0, 0, 0, 0, empty, section(1)))
        channel_data += [struct.pack(">H", 0)] * len(empty)
    info = struct.pack(">h", len(records)) + b"".join(records) + b"".join(channel_data)
    info += b"\0" * (len(info) % 2)
    layers_section = struct.pack(">I", len(info)) + info + struct.pack(">I", 0)
    planes = b"".join(bytes(composite[c::4]) for c in range(3))
    with open(path, "wb") as psd:
        psd.write(b"8BPS" + struct.pack(">H", 1) + b"\0" * 6 + struct.pack(">HIIHH", 3, height, width, 8, 3)
                  + struct.pack(">II", 0, 0) + struct.pack(">I", len(layers_section)) + layers_section
                  + struct.pack(">H", 0) + planes)


def write_touchgfx_project(folder):
    """A project of the TouchGFX designer as the designer writes it (Windows line ends, members at
    their defaults left out, an image named in another case than its file), with its text database,
    its font and its images; the project file's path."""
    for sub in ("images", "texts", "fonts"):
        os.makedirs(os.path.join(folder, "assets", sub), exist_ok=True)
    images = os.path.join(folder, "assets", "images")
    # Any TrueType font serves; Debian's DejaVu is at hand.
    with open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "rb") as font:
        data = font.read()
    with open(os.path.join(folder, "assets", "fonts", "Verdana.ttf"), "wb") as copy:
        copy.write(data)
    write_png(os.path.join(images, "Logo.png"), 120, 120, sun(120, (120, 220, 255), (20, 90, 200)))
    write_png(os.path.join(images, "card.png"), 160, 90, lambda x, y: (40, 60 + y // 3, 90 + y, 255))
    write_png(os.path.join(images, "button.png"), 160, 50, lambda x, y: (230, 120 - y, 30, 255))
    write_png(os.path.join(images, "button_pressed.png"), 160, 50, lambda x, y: (170, 80 - y // 2, 20, 255))
    white = '{"Red": 255, "Green": 255, "Blue": 255}'
    project = "\r\n".join([
        '{',
        '  "Application": {',
        '    "Screens": [{',
        '      "Name": "Main",',
        '      "Components": [',
        '        {"Type": "Box", "Name": "back", "Width": 480, "Height": 272, '
        '"Color": {"Red": 20, "Green": 36, "Blue": 58}},',
        '        {"Type": "TextArea", "Name": "title", "X": 20, "Y": 12, "Width": 440, "Height": 40, '
        '"TextId": "TitleId", "Color": %s},' % white,
        '        {"Type": "Image", "Name": "logo", "X": 60, "Y": 80, "Width": 120, "Height": 120, '
        '"RelativeFilename": "logo.png"},',
        '        {"Type": "CustomContainerInstance", "Name": "card1", "X": 280, "Y": 70, "Width": 160, '
        '"Height": 90, "CustomContainerDefinitionName": "Card"},',
        '        {"Type": "ButtonWithLabel", "Name": "start", "X": 280, "Y": 190, "Width": 160, "Height": 50, '
        '"Pressed": "button_pressed.png", "Released": "button.png", "TextId": "StartId", '
        '"ReleasedColor": %s, "PressedColor": %s}' % (white, white),
        '      ],',
        '      "Interactions": [{"InteractionName": "Interaction1", '
        '"Trigger": {"Type": "TriggerClicked", "TriggerComponent": "start"}, '
        '"Action": {"Type": "ActionFade", "ActionComponent": "logo"}}]',
        '    }],',
        '    "CustomContainerDefinitions": [{"Name": "Card", "Width": 160, "Height": 90, '
        '"Components": [{"Type": "Image", "Name": "cardImage", "Width": 160, "Height": 90, '
        '"RelativeFilename": "card.png"}]}],',
        '    "Name": "Kitchen",',
        '    "Resolution": {"Width": 480, "Height": 272},',
        '    "StartupScreenName": "Main",',
        '    "SelectedStartupLanguage": "GB"',
        '  },',
        '  "Version": "4.16.1"',
        '}', ''])
    texts = "\r\n".join([
        '<?xml version="1.0" encoding="utf-8"?>',
        '<TextDatabase Version="1.0">',
        '  <Texts>',
        '    <TextGroup Id="Group1">',
        '      <Text Id="TitleId" TypographyId="Default" Alignment="Center">',
        '        <Translation Language="GB">Kitchen timer</Translation>',
        '      </Text>',
        '      <Text Id="StartId" TypographyId="Default" Alignment="Center">',
        '        <Translation Language="GB">Start</Translation>',
        '      </Text>',
        '    </TextGroup>',
        '  </Texts>',
        '  <Typographies>',
        '    <Typography Id="Default" Font="verdana.ttf" Size="24" Bpp="4" />',
        '  </Typographies>',
        '</TextDatabase>', ''])
    with open(os.path.join(folder, "assets", "texts", "texts.xml"), "w", newline="") as out:
        out.write(texts)
    path = os.path.join(folder, "kitchen.touchgfx")
    with open(path, "w", newline="") as out:
        out.write(project)
    return path


def write_design(path):
    """The designer's Photoshop document of two screens, each a group of its background, its title,
    a picture and a layer tagged as a button; the pictures drawn by ImageMagick."""
    def title(text):
        return drawn(240, 40, "xc:none", "-fill", "#ffffff", "-font", "DejaVu-Sans", "-pointsize", "22",
                     "-gravity", "center", "-annotate", "+0+0", text)

    def button(colour, text):
        return drawn(160, 40, "xc:none", "-fill", colour, "-draw", "roundrectangle 0,0 159,39 10,10",
                     "-fill", "#ffffff", "-font", "DejaVu-Sans", "-pointsize", "18", "-gravity", "center",
                     "-annotate", "+0+0", text)
    rows = drawn(180, 130, "xc:none", "-fill", "#3a6a9a", "-draw", "rectangle 0,0 179,29",
                 "-draw", "rectangle 0,50 179,79", "-draw", "rectangle 0,100 179,129")
    dial = drawn(100, 100, "xc:none", "-stroke", "#ffffff", "-strokewidth", "4", "-fill", "none",
                 "-draw", "circle 50,50 50,4")
    write_psd(path, 240, 320, [
        ("Schedule", [("title", 0, 20, 240, 40, title("Schedule")),
                      ("add_BTN", 40, 250, 160, 40, button("#e07020", "Add")),
                      ("rows", 30, 80, 180, 130, rows),
                      ("back", 0, 0, 240, 320, drawn(240, 320, "gradient:#24466a-#0e1a2a"))]),
        ("Settings", [("title", 0, 20, 240, 40, title("Settings")),
                      ("save_BTN", 40, 250, 160, 40, button("#30a070", "Save")),
                      ("dial", 70, 100, 100, 100, dial),
                      ("back", 0, 0, 240, 320, drawn(240, 320, "gradient:#3a2a50-#120c1a"))])])
    # An outside reader takes the document as written.
    subprocess.run(["identify", path], check=True, stdout=subprocess.DEVNULL)


# The guide's project, its first dialog and the size the editor offers for it.
PROJECT = "Thermostat"
DIALOG = "Home"
DIALOG_SIZE = (240.0, 320.0)
IMAGE_NAME = "IMG_FLAME"
TEXT_NAME = "TXT_HEAT"
LANGUAGE = "German"
EDITOR_PICTURE = (1200, 800)


class Tour:
    """The guide's steps, in its order, each ending with its picture."""

    def __init__(self, qev, ravelrun, work, images, address, display):
        self.qev, self.ravelrun, self.work, self.images = qev, ravelrun, work, images
        self.address, self.display = address, display
        self.home = os.path.join(work, "home")
        self.editor = Editor(qev, address)
        self.process = None
        self.pictures = {}
        self.dialog_id = self.controls_id = 0
        self.button_id = self.text_id = self.image_id = 0
        self.image_name = ""

    # ---- the editor's run and its pictures ----

    def start_editor(self):
        os.makedirs(self.home, exist_ok=True)
        environment = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                           DISPLAY=self.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        with open(os.path.join(self.work, "qev.out"), "wb") as output:
            self.process = subprocess.Popen([self.qev, "remote", self.address], cwd=self.work, env=environment,
                                            stdout=output, stderr=subprocess.STDOUT)

    def picture(self, name, size=EDITOR_PICTURE):
        """The display as it is once the editor has drawn what it plays now."""
        for _ in range(SETTLE_ROUND_TRIPS):
            self.editor.json(self.editor.settle_id)
        time.sleep(0.2)
        path = os.path.join(self.images, name + ".png")
        subprocess.run(["import", "-display", self.display, "-window", "root", "-define", "png:exclude-chunks=date,time",
                        path], check=True)
        self.pictures[path] = size

    def check_pictures(self):
        for path, size in self.pictures.items():
            with open(path, "rb") as png:
                head = png.read(24)
            if head[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", head[16:24]) != size:
                raise StepFailed("%s is no PNG picture of %d x %d pixels" % (path, size[0], size[1]))

    # ---- the steps ----

    def start(self):
        try:
            self.editor.connect().close()
            raise StepFailed("another program serves on %s:%d" % (self.address, PORT))
        except OSError:
            pass
        self.start_editor()
        self.editor.start()
        self.picture("editor-start")

    def name_in_dialog(self, item, label, name, picture):
        """File > the item: the name typed into the field after the label in the dialog it shows;
        the picture; OK."""
        e = self.editor
        e.choose_menu("File", item)
        dialog = e.window_with(label)
        e.type_into_field(dialog, e.field_after(dialog.records, label), name)
        self.picture(picture)
        e.click_button(dialog, "OK")

    def new_project(self):
        e = self.editor
        self.name_in_dialog("New project...", "Project name:", PROJECT, "new-project")
        project = os.path.join(self.home, PROJECT, PROJECT + ".qvp")
        e.eventually(lambda: os.path.exists(project), "the new project wrote no " + project)
        e.eventually(lambda: e.menu_entry_offered("File", "New dialog..."),
                     "File > New dialog... stays grayed out with the project open")

    def new_dialog(self):
        e = self.editor
        self.name_in_dialog("New dialog...", "Dialog name:", DIALOG, "new-dialog")
        canvas = e.eventually(lambda: e.tool_window_showing(DIALOG + " / "), "the canvas does not show " + DIALOG)
        at = find_record(canvas.records, lambda r: r.id != 0 and r.class_id == COMPOSITE
                         and (r.width, r.height) == DIALOG_SIZE)
        if at < 0:
            raise StepFailed("the canvas shows no dialog of %g x %g" % DIALOG_SIZE)
        self.dialog_id = canvas.records[at].id

    def place_controls(self):
        e = self.editor
        self.controls_id = e.tool_window_showing("Primitives").id
        if not self.controls_id:
            raise StepFailed("no controls window")
        self.button_id = e.drag_control(self.controls_id, "Button", self.dialog_id, (56, 250))
        self.text_id = e.drag_control(self.controls_id, "Textfield", self.dialog_id, (38, 40))
        self.picture("controls")

    def edit_attributes(self):
        e = self.editor
        e.select_on_canvas(self.button_id, "GUIButton")
        e.type_attribute("Text", "Heat")
        e.eventually(lambda: e.find_text(e.json(self.button_id).records, "Heat") >= 0,
                     "the canvas does not show the button's typed text")
        e.select_on_canvas(self.text_id, "GUITextField")
        e.type_attribute("Text", "21.5 \u00b0C")
        e.eventually(lambda: e.find_text(e.json(self.text_id).records, "21.5 \u00b0C") >= 0,
                     "the canvas does not show the text field's typed text")
        # The colour dialog that the text colour's row opens.
        def chooser(records):
            return find_record(records, lambda r: r.class_id == BUTTON and e.says(r, "V"),
                               e.find_text(records, "TextColorStandard"))
        if not e.scroll_attributes(chooser):
            raise StepFailed("the attribute window does not bring the text colour's button into view")
        window = e.attributes()
        e.click_on(window, window.records[chooser(window.records)])
        dialog = e.window_with("Add to Recent")
        value = e.field_after(dialog.records, "Value")
        e.type_into_field(dialog, value, "0xFFFFFFFF")
        self.picture("attributes")
        e.click_button(dialog, "OK")
        e.eventually(lambda: e.json(dialog.id).invisible, "the colour dialog stays open")

    def add_image(self):
        e = self.editor
        file = os.path.join(self.work, "flame.png")
        write_png(file, 100, 100, sun(100, (255, 230, 90), (240, 90, 20)))
        e.choose_submenu("Resources", "Manage resources", "Images...")
        manager = e.window_with("New Image...")
        e.click_button(manager, "New Image...")
        dialog = e.window_with("Image file:")
        e.type_into_field(dialog, e.field_after(dialog.records, "Image file:"), file)
        e.type_into_field(dialog, e.field_after(dialog.records, "ID name:"), IMAGE_NAME)
        e.click_button(dialog, "OK")
        e.eventually(lambda: e.find_text(e.json(manager.id).records, IMAGE_NAME) >= 0,
                     "the image manager does not list " + IMAGE_NAME)
        self.picture("images")
        e.click_button(manager, "Close")
        e.eventually(lambda: e.json(manager.id).invisible, "the image manager stays open")
        # An image control shows it: its image chosen in the selector that its row opens.
        self.image_id = e.drag_control(self.controls_id, "Image", self.dialog_id, (70, 110))
        # Selected: the attribute window shows its ID name, by which the animation names it.
        self.image_name = e.eventually(lambda: e.attribute_shown("ObjectID"), "the new image control has no ID name")

        def chooser(records):
            return find_record(records, lambda r: r.class_id == BUTTON, e.find_text(records, "ImageID"))
        if not e.scroll_attributes(chooser):
            raise StepFailed("the attribute window does not bring the image's button into view")
        window = e.attributes()
        e.click_on(window, window.records[chooser(window.records)])
        selector = e.window_with("Filter:")
        e.type_into_field(selector, e.field_after(selector.records, "Filter:"), IMAGE_NAME)
        e.click_button(selector, "Select")
        e.eventually(lambda: e.attribute_shown("ImageID") == IMAGE_NAME,
                     "the attribute window does not show the image control's image")
        self.picture("image-control")

    def add_text_and_language(self):
        """A text ID in the text manager, its text typed in the table; a second language, in which
        the text is translated."""
        e = self.editor
        e.choose_submenu("Resources", "Manage resources", "Texts...")
        manager = e.window_with("Language Sets...")
        e.click_button(manager, "New")
        dialog = e.window_with("Enter the name of the new text ID, a C identifier. Its texts are then written "
                               "in the table of the text window.")
        e.type_into_field(dialog, e.field_after(dialog.records, "ID name:"), TEXT_NAME)
        e.click_button(dialog, "OK")
        e.eventually(lambda: e.json(dialog.id).invisible, "the text ID dialog stays open")
        self.type_in_text_table(manager, "Heat")
        e.click_button(manager, "Language Sets...")
        sets = e.window_with("Rename Set")
        e.click_button(sets, "New Set")
        sets = e.eventually(lambda: (lambda w: w if e.field_after(w.records, "Set name:") >= 0 else None)
                            (e.json(sets.id)), "the language window asks for no set name")
        e.type_into_field(sets, e.field_after(sets.records, "Set name:"), LANGUAGE)
        e.click_button(sets, "Create")
        e.eventually(lambda: e.find_text(e.json(sets.id).records, LANGUAGE) >= 0,
                     "the language window does not list " + LANGUAGE)
        e.click_button(sets, "Close")
        e.eventually(lambda: e.json(sets.id).invisible, "the language window stays open")
        self.choose_in_combo_box(manager, "Active Language", LANGUAGE)
        self.type_in_text_table(manager, "Heizen")
        self.picture("texts")
        e.click_button(manager, "Close")
        e.eventually(lambda: e.json(manager.id).invisible, "the text manager stays open")

    def type_in_text_table(self, manager, text):
        """The text typed into the active language's cell of the text ID's row."""
        e = self.editor
        window = e.json(manager.id)
        records = window.records
        row = e.find_text(records, TEXT_NAME)
        if row < 0:
            raise StepFailed("the text manager lists no " + TEXT_NAME)
        line = e.at(window, records[row])[1]
        cell = find_record(records, lambda r: r.class_id == INPUT_FIELD and e.at(window, r)[1] == line)
        e.type_into_field(window, cell, text)
        e.press_key(GK_ACTION)

    def choose_in_combo_box(self, window, label, entry):
        """A click on the combo box after the label, then on the entry of the list it drops down."""
        e = self.editor
        records = e.json(window.id).records
        box = find_record(records, lambda r: r.class_id == COMBO_BOX, e.find_text(records, label))
        e.click_on(window, records[box])

        def dropped():
            shown = e.json(window.id)
            at = find_record(shown.records, lambda r: r.class_id == LIST_ITEM and r.text == entry, box)
            return (shown, shown.records[at]) if at >= 0 else None
        shown, item = e.eventually(dropped, "the list after \"%s\" offers no \"%s\"" % (label, entry))
        e.click_on(shown, item)
        def chosen():
            records = e.json(window.id).records
            at = find_record(records, lambda r: r.class_id == COMBO_BOX, e.find_text(records, label))
            shown = find_record(records, lambda r: bool(r.text), at)
            return shown >= 0 and records[shown].text == entry
        e.eventually(chosen, "the box after \"%s\" does not show \"%s\"" % (label, entry))

    def animate(self):
        """A chain of one animation that fades the image control in; the image starts it when it is
        made."""
        e = self.editor
        e.show_animation_window()
        e.click_in_animation_window(NEW_CHAIN_BUTTON_ID)
        e.click_in_animation_window(APPEND_ANIMATION_BUTTON_ID)
        e.arrange("Animation arrangement")
        window = e.json(ANIMATION_WINDOW_ID)
        name = find_record(window.records, lambda r: r.text == "New Animation")
        if name < 0:
            raise StepFailed("the animation window lists no new animation")
        row = window.records[window.records[name].parent]
        corner = e.at(window, row)
        # Beside the row's texts.
        e.click(corner[0] + row.width - 8, corner[1] + row.height - 8)
        e.eventually(lambda: e.attribute_shown("TargetAttribute"), "the attribute window shows no animation")
        e.set_attributes([("AnimatedObject", self.image_name, True), ("Duration", "1000", False),
                          ("EasingType", "EASE_LINEAR", True), ("TargetAttribute", "Alpha", True),
                          ("StartValue", "0", False), ("TargetValue", "255", False)])
        self.picture("animation")
        chain = next((r.text for r in e.json(ANIMATION_WINDOW_ID).records if r.text.startswith("ANI_")), "")
        if not chain:
            raise StepFailed("the animation window lists no chain")
        e.arrange("Standard arrangement")
        e.select_on_canvas(self.image_id, "GUIImage")
        e.set_attributes([("BehaviourClassID", "BEHAVIOUR_SINGLE_CMD", True), ("BehaviourType", "BT_ONCREATE", True),
                          ("CommandClassID", "CMD_START_ANIMATIONCHAIN", True), ("AnimationChainID", chain, True)])
        e.choose_menu("File", "Save project")
        e.eventually(lambda: not e.menu_entry_offered("File", "Save project"),
                     "File > Save project stays offered after the save")
        self.picture("editor")

    def import_photoshop_file(self):
        e = self.editor
        file = os.path.join(self.work, "design.psd")
        write_design(file)
        e.choose_menu("Resources", "Import Photoshop file...")
        window = e.window_with("File:")
        field = e.field_after(window.records, "File:")
        e.type_into_field(window, field, file)
        e.click_button(window, "OK")
        process = e.window_with("Import images")
        for name in ("Schedule", "Settings"):
            if e.find_text(process.records, name) < 0:
                raise StepFailed("the Photoshop import lists no " + name)
        self.picture("import-psd")
        e.click_button(process, "OK")
        box = e.message_box_with("Successfully imported.")
        e.click_button(box, "OK")
        e.box_gone()
        e.eventually(lambda: e.tool_window_showing("Settings / "), "the canvas does not show the imported Settings")
        e.eventually(lambda: e.tool_window_saying("Schedule"), "the dialog list does not show Schedule")
        self.picture("imported-psd")
        # Back to the first dialog, chosen in the dialog list (a table takes a click on the row
        # the pointer rests on).
        listing = e.tool_window_saying("Schedule")
        row = listing.records[e.find_text(listing.records, DIALOG)]
        e.point_at(*e.at(listing, row, True))
        e.click_on(listing, row)
        e.eventually(lambda: e.tool_window_showing(DIALOG + " / "), "the dialog list does not show " + DIALOG + " again")
        e.choose_menu("File", "Save project")
        e.eventually(lambda: not e.menu_entry_offered("File", "Save project"),
                     "File > Save project stays offered after the save")

    def export(self):
        e = self.editor
        folder = os.path.join(self.work, "export")
        os.makedirs(folder, exist_ok=True)
        e.choose_menu("Resources", "Export...")
        dialog = e.window_with("Export folder:")
        field = e.field_after(dialog.records, "Export folder:")
        shown = e.field_text(dialog.records, field)
        # The Tab key takes the focus into the folder's field.
        e.press_key(GK_TAB)
        e.press_key(GK_END)
        for _ in shown:
            e.press_key(GK_BACKSPACE)
        e.type_text(folder)
        e.eventually(lambda: e.field_text(e.json(dialog.id).records, field) == folder,
                     "the export folder field does not show the typed folder")
        self.picture("export")
        e.press_key(GK_ACTION)
        e.eventually(lambda: os.path.exists(os.path.join(folder, "RavelrunConfig.xml")),
                     "the export wrote no player configuration into " + folder)
        box = e.message_box_with("The project was exported to")
        e.click_button(box, "OK")
        e.box_gone()
        # The player plays the export; its picture once the image has faded in.
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        path = os.path.join(self.images, "player.png")
        subprocess.run([self.ravelrun, "--quitafter", "1500", "--virtualtime", "--screenshot", path], cwd=folder,
                       env=environment, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=HANG_LIMIT)
        self.pictures[path] = (int(DIALOG_SIZE[0]), int(DIALOG_SIZE[1]))

    def run_simulation(self):
        """File > Run simulation...: the editor exports into the project's temp folder and starts
        its player there, in a window of its own; the tour ends it as its user would close it."""
        e = self.editor
        e.choose_menu("File", "Run simulation...")
        dialog = e.window_with("Simulator:")
        e.press_key(GK_ACTION)
        player = e.eventually(self.started_player, "File > Run simulation... starts no player")
        # The window appears in the display's corner, where no window manager places it: moved
        # beside the canvas. A window the player made and took away again as it started may
        # still be found: the move is asked of the windows found until one is moved.
        e.eventually(lambda: self.moved_window_of(player), "the player shows no window")
        e.eventually(lambda: e.json(dialog.id).invisible, "the run-simulation dialog stays open")
        time.sleep(1.5)
        self.picture("simulation")
        os.kill(player, signal.SIGTERM)

    def moved_window_of(self, pid):
        """True once a window of the process is moved beside the canvas."""
        environment = dict(os.environ, DISPLAY=self.display)
        windows = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=environment, stdout=subprocess.PIPE,
                                 text=True).stdout.split()
        return any(subprocess.run(["xdotool", "windowmove", window, "600", "200"], env=environment,
                                  stderr=subprocess.DEVNULL).returncode == 0 for window in reversed(windows))

    def started_player(self):
        """The process ID of the player that the editor started, or None."""
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                with open("/proc/%s/cmdline" % entry, "rb") as command:
                    program = command.read().split(b"\0")[0].decode()
            except OSError:
                continue
            if int(fields[1]) == self.process.pid and os.path.basename(program) == "ravelrun":
                return int(entry)
        return None

    def drive_remotely(self):
        """What a test script sees: the File menu opened by a "click:" on its title."""
        e = self.editor
        menu, entries = next((m, items) for m, items in e.menus(e.menu_bar) if e.says(m, "File"))
        e.click(e.menu_bar.x + menu.x + menu.width / 2, e.menu_bar.y + menu.y + menu.height / 2)
        e.eventually(lambda: any(not r.hidden and e.says(r, "Run simulation...") for r in e.json(e.menu_bar_id).records),
                     "a click on the File menu's title opens no menu")
        self.picture("remote")
        e.press_key(GK_ESCAPE)

    def import_touchgfx(self):
        e = self.editor
        file = write_touchgfx_project(os.path.join(self.work, "kitchen"))
        e.choose_menu("File", "Open project...")
        screen = e.eventually(lambda: (lambda s: s if e.find_text(s.records, "File name:") >= 0 else None)
                              (e.json(ROOT_ID)), "File > Open project... shows no file chooser")
        records = screen.records
        field = find_record(records, lambda r: r.class_id == INPUT_FIELD, e.find_text(records, "File name:"))
        record = records[field]
        e.click(record.left + record.x + record.width / 2, record.top + record.y + record.height / 2)
        e.type_text(file)
        e.eventually(lambda: e.field_text(e.json(ROOT_ID).records, field) == file,
                     "the file name field does not show " + file)
        records = e.json(ROOT_ID).records
        button = find_record(records, lambda r: r.class_id == BUTTON and e.says(r, "Open"))
        record = records[button]
        e.click(record.left + record.x + record.width / 2, record.top + record.y + record.height / 2)
        box = e.message_box_with("workspace_import/Kitchen/")
        e.click_button(box, "OK")
        e.box_gone()
        e.eventually(lambda: e.tool_window_showing("Main / "), "the canvas does not show the start screen Main")
        self.picture("import-touchgfx")

    def finish(self, client):
        """The remote-control guide's client reads the editor's window and quits the editor, which
        ends with exit code 0."""
        result = subprocess.run([sys.executable, client, self.address], timeout=HANG_LIMIT, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0 or "%d x %d" % EDITOR_PICTURE not in result.stdout:
            raise StepFailed("the client ended with %d: %s" % (result.returncode, result.stdout.strip()))
        try:
            code = self.process.wait(HANG_LIMIT)
        except subprocess.TimeoutExpired:
            raise StepFailed("the editor does not end after the client's quit")
        if code != 0:
            raise StepFailed("the editor ended with exit code %d" % code)
        self.check_pictures()

    def stop(self):
        """An editor that a failed step left running is asked to quit, and killed should it stay."""
        if self.process is None or self.process.poll() is not None:
            return
        try:
            self.editor.quit()
            self.process.wait(5)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


def client_of_guide(guide, folder):
    """The Python client that the remote-control guide shows, written into the folder."""
    with open(guide, encoding="utf-8") as text:
        blocks = re.findall(r"```python\n(.*?)```", text.read(), re.S)
    if not blocks:
        raise StepFailed(guide + " shows no Python client")
    path = os.path.join(folder, "remote_client.py")
    with open(path, "w", encoding="utf-8") as out:
        out.write(blocks[0])
    return path


def main(arguments):
    if len(arguments) != 7:
        sys.exit("usage: docs_tour.py QEV RAVELRUN WORK IMAGES ADDRESS DISPLAY")
    qev, ravelrun, work, images, address, display = arguments[1:]
    os.makedirs(images, exist_ok=True)
    guide = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs", "remote-control.md")
    client = client_of_guide(guide, work)
    tour = Tour(qev, ravelrun, work, images, address, display)
    steps = [
        ("the editor starts and serves its remote control", tour.start),
        ("File > New project... makes the project", tour.new_project),
        ("File > New dialog... adds its first dialog", tour.new_dialog),
        ("a button and a text field dragged from the controls window onto the dialog", tour.place_controls),
        ("their texts and the text's colour set in the attribute window", tour.edit_attributes),
        ("an image added in the image manager and shown by an image control", tour.add_image),
        ("a text ID and a second language in the text manager", tour.add_text_and_language),
        ("a chain that fades the image in, made in the animation window", tour.animate),
        ("a Photoshop document imported as two dialogs", tour.import_photoshop_file),
        ("the project exported and played by the player", tour.export),
        ("File > Run simulation... starts the player", tour.run_simulation),
        ("a remote click opens the File menu", tour.drive_remotely),
        ("a TouchGFX project opened through File > Open project...", tour.import_touchgfx),
        ("the remote-control guide's client reads the editor's window and quits it", lambda: tour.finish(client)),
    ]
    try:
        for name, step in steps:
            started = time.monotonic()
            step()
            print("docs: %s (%.1f s)" % (name, time.monotonic() - started), flush=True)
    except (StepFailed, OSError, subprocess.SubprocessError) as error:
        print("docs: the tour stops at the step \"%s\": %s" % (name, error), file=sys.stderr)
        return 1
    finally:
        tour.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
