/*
 * Plays effects, loops and music on one audio source per channel, and mutes them by the player's
 * switches.
 */
#include "core/game_manger.h"
#include "platform/sound/audio_source.h"
#include "ui/frame.h"

void frame::play(Sound_channel channel, Sound_clip clip) {
    audioSource[channel]->play_one_shot(sounds::clip(clip));
}

void frame::Skillsound_stop() {
    // Clears only the loop flag and does not call stop, unlike the electric hum below.
    audioSource[skills_channel]->loop = false;
}

void frame::ele_sound(bool humming) {
    AudioSource& source = *audioSource[electric_channel];
    if (!humming) return source.stop();
    // Repeated calls leave a running hum alone instead of starting it over.
    if (source.playing()) return;
    source.clip = &sounds::clip(Sound_clip::electric_loop);
    source.loop = true;
    source.play();
}

void frame::play_music(Sound_clip tune) {
    AudioSource& source = *audioSource[music_channel];
    // Compares clip addresses, so asking for the tune that is already playing does not restart it.
    if (source.clip == &sounds::clip(tune) && source.playing()) return;
    source.clip = &sounds::clip(tune);
    source.loop = true;
    source.volume = tune == Sound_clip::battle_music ? battle_music_volume : calm_music_volume;
    source.play();
}

void frame::apply_sound_switches() {
    // A switch at zero mutes. Music has its own switch, and all the other channels share the
    // effects switch.
    for (int channel = 0; channel < sound_channel_count; ++channel)
        audioSource[channel]->mute = !gameManger->bgm[channel == music_channel ? music_switch : effects_switch];
}
