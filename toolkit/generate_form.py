#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns a window definition (.ui) into C++ that builds the window with the
toolkit's own calls, the same on every platform.

    generate_form.py DEFINITION.ui OUTPUT.h

The output defines Load<Class>(T<Class>& Form): it creates the controls in
the definition's order (so later ones lie above earlier ones), sets their
properties and binds the form's handlers to their events."""

import sys
import xml.etree.ElementTree as ET
import xml.parsers.expat

# Components that own no place in the window.
NON_VISUAL = {"TTimer"}

# The properties each class has a setter for in the toolkit; the form is
# whatever class the definition's top widget names.
CONTROL = {"geometry", "visible", "font", "Tag", "Color"}
PROPERTIES = {
    "form": {"geometry", "font", "Color", "windowTitle", "windowIcon", "BorderIcons", "Position"},
    "TPanel": CONTROL | {"Caption", "Alignment", "BevelOuter"},
    "TButton": CONTROL | {"Caption"},
    "TPaintBox": CONTROL,
    "TTimer": {"Interval", "Enabled"},
}

# Each element carries the line it starts on, under a name no XML attribute
# can have.
LINE = " line"


class DefinitionError(Exception):
    """A fault of the definition, told with its place in the file."""

    def __init__(self, element, message):
        super().__init__(f"{element.get(LINE)}: {message}")


def parse(path):
    builder = ET.TreeBuilder()
    parser = xml.parsers.expat.ParserCreate()
    parser.StartElementHandler = lambda tag, attributes: builder.start(
        tag, {**attributes, LINE: str(parser.CurrentLineNumber)})
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    with open(path, "rb") as definition:
        parser.ParseFile(definition)
    return builder.close()


def cpp_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return '"' + escaped + '"'


def value_of(prop):
    """The C++ expression for a simple property value."""
    node = prop[0]
    if node.tag == "number":
        return node.text.strip()
    if node.tag == "enum":
        return node.text.strip()
    if node.tag == "bool":
        return node.text.strip()
    if node.tag == "string":
        return "AnsiString(" + cpp_string(node.text or "") + ")"
    raise DefinitionError(node, f"unsupported value <{node.tag}> of property {prop.get('name')}")


def resource_name(path):
    """':/icons/FORMICON.xpm' is the resource FORMICON."""
    return path.rsplit("/", 1)[-1].rsplit(".", 1)[0]


def property_lines(target, widget_class, prop, is_form):
    name = prop.get("name")
    known = PROPERTIES["form" if is_form else widget_class]
    if name not in known:
        raise DefinitionError(prop, f"{widget_class} has no property {name}")
    if name == "geometry":
        rect = {child.tag: child.text.strip() for child in prop.find("rect")}
        if is_form:
            # A form's designed size is its client area; where it goes is
            # the Position rule's business.
            return [f"{target}.SetClientWidth({rect['width']});",
                    f"{target}.SetClientHeight({rect['height']});"]
        return [f"{target}->SetBounds({rect['x']}, {rect['y']}, {rect['width']}, {rect['height']});"]
    access = "." if is_form else "->"
    if name == "windowTitle":
        return [f"{target}{access}SetCaption({value_of(prop)});"]
    if name == "windowIcon":
        path = prop.find("iconset/normaloff").text.strip()
        return [f'{target}{access}SetIcon({cpp_string(resource_name(path))});']
    if name == "font":
        font = prop.find("font")
        lines = []
        family = font.find("family")
        if family is not None:
            lines.append(f"{target}{access}Font()->SetName(AnsiString({cpp_string(family.text)}));")
        size = font.find("pointsize")
        if size is not None:
            lines.append(f"{target}{access}Font()->SetSize({size.text.strip()});")
        return lines
    if name == "visible":
        return [f"{target}{access}SetVisible({value_of(prop)});"]
    return [f"{target}{access}Set{name}({value_of(prop)});"]


def generate(ui_path):
    root = parse(ui_path)
    form = root.find("widget")
    form_class = form.get("class")
    form_name = form.get("name")
    headers = sorted({cw.findtext("header") for cw in root.iter("customwidget")
                      if cw.findtext("class") != form_class})

    body = []
    for prop in form.findall("property"):
        body += property_lines("Form", form_class, prop, is_form=True)

    def add_children(parent_widget, parent_expr):
        for widget in parent_widget.findall("widget"):
            cls, name = widget.get("class"), widget.get("name")
            if cls not in PROPERTIES:
                raise DefinitionError(widget, f"the toolkit has no class {cls}")
            target = f"Form.{name}"
            body.append(f"{target} = new {cls}(&Form);")
            if cls not in NON_VISUAL:
                body.append(f"{target}->SetParent({parent_expr});")
            for prop in widget.findall("property"):
                body.extend(property_lines(target, cls, prop, is_form=False))
            add_children(widget, target)

    add_children(form, "&Form")

    for connection in root.iter("connection"):
        sender = connection.findtext("sender")
        signal = connection.findtext("signal").split("(")[0]
        slot = connection.findtext("slot").split("(")[0]
        event = "Form." + signal if sender == form_name else f"Form.{sender}->{signal}"
        body.append(f"{event}.Bind(&Form, &{form_class}::{slot});")

    includes = "\n".join(f'#include "{header}"' for header in headers)
    lines = "\n".join("  " + line for line in body)
    return f"""// Made by generate_form.py from {ui_path.rsplit('/', 1)[-1]}; edit the definition, not this.
#pragma once

{includes}

inline void Load{form_name}({form_class}& Form) {{
{lines}
}}
"""


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    try:
        code = generate(sys.argv[1])
    except DefinitionError as error:
        raise SystemExit(f"{sys.argv[1]}:{error}")
    with open(sys.argv[2], "w", encoding="utf-8") as output:
        output.write(code)


if __name__ == "__main__":
    main()
