#!/usr/bin/env python3
"""Writes the quest book's templates as content:

  content/quest_book/QuestBookPopup.prefab.json      the book: a spread of two pages and a close button
  content/quest_book/QuestChapterPage.prefab.json    the left page: the current chapter and its progress
  content/quest_book/QuestBookPage.prefab.json       the right page: the quests to start next
  content/quest_book/QuestBookPageItem.prefab.json   one quest with its picture, title and price
  content/quest_book/QuestBookSeparator.prefab.json  the line between two quests

Run it after changing the layout below:  python3 scripts/make_quest_book.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

PAGE_W, PAGE_H = 500, 540
INK = "#3B2A20"
BROWN = "#8B5A2B"


def rt(w, h, x=0, y=0, **extra):
    d = {"type": "RectTransform", "sizeDelta": [w, h], "anchoredPosition": [x, y]}
    d.update(extra)
    return d


def img(sprite, **extra):
    d = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    d.update(extra)
    return d


def label(local_id, text, size, color=INK, bold=False, align="MiddleCenter", **extra):
    d = {"type": "Label", "id": local_id, "text": text, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if bold:
        d["bold"] = True
    d.update(extra)
    return d


def obj(name, components, children=None, **extra):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    o.update(extra)
    return o


def write(name, root):
    with open(os.path.join(ROOT, "quest_book", name), "w", encoding="utf-8") as file:
        json.dump({"root": root}, file, ensure_ascii=False, indent=1)
        file.write("\n")


def paper(name, x):
    return obj(name, [rt(PAGE_W + 24, PAGE_H + 24, x, 0),
                      img("shape:panel?w=524&h=564&r=20&fill=#FFF4E0&border=#E8C99A&bw=3", imageType="Sliced")])


def main():
    os.makedirs(os.path.join(ROOT, "quest_book"), exist_ok=True)
    write("QuestBookPopup.prefab.json", obj("QuestBook", [
        {"type": "Canvas", "renderMode": "ScreenOverlay", "sortingOrder": 62},
        {"type": "QuestBookPopup", "id": "popup", "popupId": "questbook", "wrapper": "@window",
         "wrapperLeft": "@left", "wrapperRight": "@right",
         "prefabPageChapter": "quest_book/QuestChapterPage.prefab.json",
         "prefabPageItems": "quest_book/QuestBookPage.prefab.json"}], [
        obj("Shade", [rt(0, 0, anchorMin=[0, 0], anchorMax=[1, 1]),
                      img("shape:rect?w=16&h=16&fill=#1E2240A0", raycastTarget=True)]),
        obj("Window", [rt(1120, 620)], [
            obj("Cover", [rt(1120, 620), img("shape:panel?w=1120&h=620&r=36&fill=#8B5A2B&border=#5A3E2B&bw=5&shadow=1",
                                             imageType="Sliced", raycastTarget=True)]),
            paper("PaperLeft", -266),
            paper("PaperRight", 266),
            obj("Spine", [rt(10, PAGE_H + 30), img("shape:rect?w=8&h=64&fill=#5A3E2B")]),
            obj("PageLeft", [rt(PAGE_W, PAGE_H, -266, 0)], id="left"),
            obj("PageRight", [rt(PAGE_W, PAGE_H, 266, 0)], id="right"),
            obj("CloseButton", [rt(72, 72, 540, 290), img("shape:circle?d=72&fill=#3B2A20&border=#FFFFFF&bw=4", raycastTarget=True),
                                {"type": "Button", "onClick": [{"target": "@popup", "method": "Hide"}]}],
                [obj("Cross", [rt(34, 34), img("emoji:✖️?size=34", preserveAspect=True)])]),
        ], id="window")]))

    write("QuestChapterPage.prefab.json", obj("QuestChapterPage", [
        rt(PAGE_W, PAGE_H),
        {"type": "QuestChapterPage", "chapterImage": "@image", "titleText": "@title", "slugText": "@slug",
         "chapterTitleText": "@subtitle", "progressBar": "@bar", "progressText": "@percent"},
        {"type": "QuestPanel"}], [
        obj("ChapterTitle", [rt(460, 36, 0, 234), label("subtitle", "", 24, BROWN)]),
        obj("Title", [rt(460, 56, 0, 194), label("title", "", 38, bold=True)]),
        obj("Picture", [rt(420, 220, 0, 52), img("shape:panel?w=420&h=220&r=24&fill=#BFE3C0&border=#8B5A2B&bw=3")],
            [obj("ChapterImage", [rt(170, 170), img("", id="image", preserveAspect=True)])]),
        obj("Slug", [rt(440, 120, 0, -128), label("slug", "", 24, "#5A3E2B", wrapping=True)]),
        obj("Progress", [rt(380, 36, -40, -232), img("shape:panel?w=380&h=36&r=18&fill=#1E2240&border=#8B5A2B&bw=3"),
                         {"type": "ProgressBar", "id": "bar", "imageFill": "@fill"}],
            [obj("Fill", [rt(368, 24), img("shape:panel?w=368&h=24&r=12&fill=#FFB347", id="fill", imageType="Filled",
                                          fillMethod="Horizontal", fillAmount=0)])]),
        obj("Percent", [rt(100, 40, 200, -232), label("percent", "0%", 28, bold=True)]),
    ]))

    write("QuestBookPage.prefab.json", obj("QuestBookPage", [
        rt(PAGE_W, PAGE_H),
        {"type": "QuestBookPage", "titleText": "@title", "emptyText": "@empty", "container": "@list",
         "separatorPrefab": "quest_book/QuestBookSeparator.prefab.json",
         "pageItemPrefab": "quest_book/QuestBookPageItem.prefab.json"},
        {"type": "QuestPanel"}], [
        obj("Title", [rt(460, 56, 0, 234), label("title", "", 34, bold=True)]),
        obj("List", [rt(480, 440, 0, -34), {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter"}],
            id="list"),
        obj("EmptyNote", [rt(420, 160), label("empty", "", 28, BROWN, wrapping=True)]),
    ]))

    write("QuestBookSeparator.prefab.json",
          obj("QuestBookSeparator", [rt(420, 4), img("shape:rect?w=16&h=4&fill=#E8C99A")]))

    write("QuestBookPageItem.prefab.json", obj("QuestBookPageItem", [
        rt(480, 128),
        {"type": "QuestBookPageItem", "id": "item", "slot": "@slot", "thumbnail": "@thumb", "button": "@button",
         "title": "@title"}], [
        obj("Slot", [rt(112, 112, -176, 0), img("shape:panel?w=112&h=112&r=20&fill=#FFE3B3&border=#FFB347&bw=3", id="slot")],
            [obj("Thumbnail", [rt(80, 80), img("", id="thumb", preserveAspect=True)])]),
        obj("Title", [rt(190, 110, -5, 0), label("title", "", 26, bold=True, align="MiddleLeft", wrapping=True)]),
        obj("QuestStartButton", [rt(140, 72, 162, 0),
                            img("shape:panel?w=140&h=72&r=36&fill=#2BB3A3&border=#FFB347&bw=4&shadow=1", raycastTarget=True),
                            {"type": "Button", "id": "press"},
                            {"type": "SubmitButton", "id": "button", "button": "@press", "textLabel": "@price",
                             "onClick": [{"target": "@item", "method": "OnClick"}]}],
            [obj("Icon", [rt(36, 36, -38, 0), img("emoji:✨?size=36", preserveAspect=True)]),
             obj("Price", [rt(70, 60, 22, 0), label("price", "", 32, "#FFFFFF", bold=True)])]),
    ]))


if __name__ == "__main__":
    main()
