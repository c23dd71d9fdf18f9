# Sourced by the end-to-end scripts: $intro is what a new player does after pressing Play on the
# title: the first chapter's start popup is tapped away, its intro (fades, the camera gliding to the
# well while Tobin walks over and grumbles, three lines of dialogue, each tapped twice: once to show
# the whole line, once to go on) is played through, and the player is home on the map.
intro='expect-mode quest
expect-object ChapterStartPopup
tap 640 650
wait 6.5
expect-object QuestStoryPopup
tap 640 650
wait 0.3
tap 640 650
wait 1
tap 640 650
wait 0.3
tap 640 650
wait 1.5
tap 640 650
wait 0.3
tap 640 650
wait 1.5
expect-mode main
expect-object MainScreen'
