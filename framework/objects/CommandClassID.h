#ifndef COMMANDCLASSID_H
#define COMMANDCLASSID_H

// The class IDs that command blocks carry under "CommandClassID"; 0 stands
// for no command.
enum CommandClassID
{
    CMD_QUIT = -1,
    CMD_LOAD_DIALOG = -2,
    CMD_PLAYBACK_SOUND = -3,
    CMD_DIALOG_TRANSITION = -4,
    CMD_SETOBJECTSTATE = -5,
    CMD_LOAD_ANIMATIONS = -6,
    CMD_START_ANIMATIONCHAIN = -7,
    CMD_SWITCH_RESOURCESETS = -8,
    CMD_SETOBJECTVISUALS = -9,
    CMD_DELAY = -10,
    CMD_CALLAPI = -11,
    CMD_STOP_ANIMATIONCHAIN = -12,
    CMD_SETDATAPOOL = -13
};

#endif // COMMANDCLASSID_H
