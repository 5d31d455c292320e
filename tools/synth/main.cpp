// vx_synth SCORE OUT.wav — renders a score file to a PCM WAV file.
#include <cstdio>
#include <string>

#include "synth.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vx_synth SCORE OUT.wav\n");
        return 2;
    }
    std::string err;
    int rc = vx::synth::runSynth(argv[1], argv[2], &err);
    if (rc != 0) std::fprintf(stderr, "%s\n", err.c_str());
    return rc;
}
