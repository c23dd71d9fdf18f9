#!/usr/bin/env python3
"""Helpers of scripts/tour.sh: game script lines that play quests through as a player would, and the
saves the tour's later screens start from.

  tour_steps.py play CONTENT LANGUAGE SHOTS QUEST...
                                                script lines that play the quests, one after the other,
                                                with their complete popups and what follows them
  tour_steps.py steps CONTENT LANGUAGE SHOTS QUEST...
                                                the same for the quests' steps alone (an intro that the
                                                chapter start popup leads into)
  tour_steps.py level-up CONTENT STORE_TOOL SAVE
                                                the board one point short of its next level, and the
                                                names of two tiles holding equal items
  tour_steps.py rewind CONTENT STORE_TOOL SAVE CHAPTER LANGUAGE
                                                turns a save in which the bot finished CHAPTER back to
                                                just before the quest that completes it

Every line finds what it taps by name: a dialogue line is tapped on its popup once it is typed out
(the line's text in the LANGUAGE tells how long that takes), a choice is confirmed with its submit button, the complete popups are tapped
away. Screenshots go to SHOTS_<quest>_<n>_<what>.png, one for each kind of moment in a quest.
"""
import json
import subprocess
import sys
from pathlib import Path


def load_story(content):
    content = Path(content)
    story = json.loads((content / "story/story.json").read_text(encoding="utf-8"))
    chapters = []
    for path in story["chapters"]:
        chapters.append(json.loads((content / path).read_text(encoding="utf-8")))
    return chapters


def quests_of(chapters):
    return {quest["questId"]: (chapter, quest) for chapter in chapters for quest in chapter["quests"]}


def is_hidden(quest):
    return quest.get("questType", "Normal") == "Hidden"


def follow_ups(chapter, quest_id):
    """The hidden quests that play by themselves once the quest is complete."""
    found = []
    for quest in chapter["quests"]:
        if is_hidden(quest) and quest_id in quest.get("unlockOnComplete", []):
            found.append(quest)
            found += follow_ups(chapter, quest["questId"])
    return found


def closing_quest(chapter):
    """The normal quest that completes the chapter: no other normal quest waits for it."""
    normal = [q for q in chapter["quests"] if not is_hidden(q)]
    waited_for = {need for q in normal for need in q.get("unlockOnComplete", [])}
    closing = [q for q in normal if q["questId"] not in waited_for]
    return closing[-1]


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def load_texts(content, language):
    texts = {}
    for path in sorted((Path(content) / "loca" / language).glob("*.json")):
        catalogue = json.loads(path.read_text(encoding="utf-8"))
        for item in catalogue.get("items", []) if isinstance(catalogue, dict) else []:
            texts[item.get("locaKey", "")] = item.get("locaValue", "")
    return texts


def play_lines(chapters, texts, shots, quest_ids, whole_quests=True):
    by_id = quests_of(chapters)
    lines = []
    shot = {"n": 0}

    def screenshot(quest_id, what):
        shot["n"] += 1
        lines.append(f"screenshot {shots}_{quest_id}_{shot['n']:02d}_{what}.png")

    def play_steps(quest):
        nonlocal lines
        seen = set()
        for step in quest["steps"]:
            kind = step["type"].replace("QuestStep", "")
            first = kind not in seen
            seen.add(kind)
            if kind == "Story":
                # The line is left to type itself out (its whole text in the language shows), then one
                # tap goes on.
                lines += [f"wait-for-text {quoted(texts.get(step.get('locaKey', ''), step.get('locaKey', '')))}", "wait 0.3"]
                if first or "background" in seen:
                    screenshot(quest["questId"], "dialogue" if "background" not in seen else "dialogue_background")
                    seen.discard("background")
                lines += ["tap-object QuestStoryPopup", "wait 0.7"]
            elif kind == "Fade" and first:
                # A fade that follows another may share its popup, and be over before a script sees it.
                lines += ["wait-for-object QuestFadePopup",
                          f"wait {min(float(step.get('fadeDuration', 1)), float(step.get('duration', 1)))}"]
                screenshot(quest["questId"], "fade")
            elif kind == "ChooseOption":
                lines += ["wait-for-object DecoChooseOption", "wait 1"]
                if first:
                    screenshot(quest["questId"], "choose_option")
                lines += ["tap-object DecoChooseOption/Window/SubmitButton", "wait 1.5"]
            elif kind == "Background" and step.get("background"):
                seen.add("background")
            elif kind == "Bubble" and first:
                lines += ["wait-for-object Bubble", "wait 0.3"]
                screenshot(quest["questId"], "bubble")

    for quest_id in quest_ids:
        chapter, quest = by_id[quest_id]
        play_steps(quest)
        if not whole_quests:
            continue
        if not is_hidden(quest):
            lines += ["wait-for-object QuestCompletePopup", "wait 2.5"]
            screenshot(quest_id, "quest_complete")
            lines += ["tap-object QuestCompletePopup", "wait 1.5"]
        for hidden in follow_ups(chapter, quest_id):
            play_steps(hidden)
        if closing_quest(chapter)["questId"] == quest_id:
            lines += ["wait-for-object ChapterCompletePopup", "wait 2"]
            screenshot(quest_id, "chapter_complete")
            lines += ["tap-object ChapterCompletePopup", "wait 1.5"]
            index = chapters.index(chapter)
            if index + 1 < len(chapters):
                following = chapters[index + 1]
                lines += ["wait-for-object ChapterStartPopup", "wait 1.5"]
                screenshot(quest_id, "next_chapter_start")
                lines += ["tap-object ChapterStartPopup", "wait 1.5"]
                for intro in following["quests"]:
                    if is_hidden(intro) and not intro.get("unlockOnComplete"):
                        play_steps(intro)
    if whole_quests:
        lines += ["wait-for-object MainScreen", "wait 2"]
    return lines


def store(tool, save, *arguments):
    return subprocess.run([tool, "--store", save, *arguments], check=True, capture_output=True, text=True).stdout


def rewind(content, tool, save, chapter_number, language):
    """The bot's save at the end of a chapter, put back to just before its closing quest: that quest
    and its follow-ups not done, the chapter open, the room the quest opens closed again, and the
    quest's price in the purse."""
    chapters = load_story(content)
    chapter = chapters[chapter_number - 1]
    closing = closing_quest(chapter)
    undone = {closing["questId"]} | {q["questId"] for q in follow_ups(chapter, closing["questId"])}
    states = json.loads(store(tool, save, "get", "queststates"))
    for state in states["items"]:
        if state["questId"] in undone:
            state["complete"] = False
            state["unlocked"] = state["questId"] == closing["questId"]
    store(tool, save, "set", "queststates", json.dumps(states), "--type", "string")
    chapter_states = json.loads(store(tool, save, "get", "questchapterstates"))
    for state in chapter_states["items"]:
        if state["chapterId"] == chapter["chapterId"]:
            state["complete"] = False
    store(tool, save, "set", "questchapterstates", json.dumps(chapter_states), "--type", "string")
    rooms = [s["roomId"] for s in closing["steps"] if s["type"] == "QuestStepUnlockRoom"]
    room_states = json.loads(store(tool, save, "get", "worldmaproomstates") or '{"items": []}')
    for state in room_states["items"]:
        if state["roomId"] in rooms:
            state["unlocked"] = False
    store(tool, save, "set", "worldmaproomstates", json.dumps(room_states), "--type", "string")
    purse = json.loads(store(tool, save, "get", "currency_state"))
    price = closing.get("costs", {})
    for entry in purse["items"]:
        if entry["currencyId"] == price.get("currencyId"):
            entry["amount"] = max(entry["amount"], price.get("amount", 0) + 5)
    store(tool, save, "set", "currency_state", json.dumps(purse), "--type", "string")
    store(tool, save, "set", "settings_language", language, "--type", "string")
    print(closing["questId"], " ".join(rooms))


def level_up_ready(content, tool, save):
    """The board one experience point short of its next level, and a pair of equal items to merge."""
    levels = json.loads((Path(content) / "merge/MergeLevels.json").read_text(encoding="utf-8"))["levels"]
    board = json.loads(store(tool, save, "get", "merge_game_state"))
    board["xp"] = sum(level["requiredXP"] for level in levels[: board["level"]]) - 1
    # Two empty tiles get the same first-tier flower, so there is always a merge to make.
    empty = [i for i, tile in enumerate(board["resourceDataObjects"]) if not tile["resourceName"]]
    if len(empty) < 2:
        sys.exit("tour: no two empty tiles on the board")
    for index in empty[:2]:
        board["resourceDataObjects"][index].update(resourceName="Flowers", level=1, isShadowed=False,
                                                   sourceLifeTime=-1, resourcesInHold=0, sourceStorageCount=0)
    store(tool, save, "set", "merge_game_state", json.dumps(board), "--type", "string")
    print(f"Tile {empty[0]}", f"Tile {empty[1]}", sep="\n")


if __name__ == "__main__":
    command = sys.argv[1]
    if command in ("play", "steps"):
        content, language, shots, quests = sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
        print("\n".join(play_lines(load_story(content), load_texts(content, language), shots, quests, command == "play")))
    elif command == "rewind":
        rewind(sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]), sys.argv[6])
    elif command == "level-up":
        level_up_ready(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        sys.exit(f"tour_steps.py: unknown command {command}")
