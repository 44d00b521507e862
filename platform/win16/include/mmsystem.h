/* mmsystem.h: the multimedia extensions' constants and types, as far as programs name them.
   The session has no sound: only the names are here. */
#ifndef WIN16_MMSYSTEM_H
#define WIN16_MMSYSTEM_H

#include "windows.h"

#define MAXPNAMELEN 32
#define MMSYSERR_BASE 0
#define MMSYSERR_NOERROR 0
/* Codes are MMSYSERR_BASE plus an offset, so with the base at 0 MMSYSERR_NOMEM is 7. Zero alone
   means success. */
#define MMSYSERR_ERROR (MMSYSERR_BASE + 1)
#define MMSYSERR_BADDEVICEID (MMSYSERR_BASE + 2)
#define MMSYSERR_NOTENABLED (MMSYSERR_BASE + 3)
#define MMSYSERR_ALLOCATED (MMSYSERR_BASE + 4)
#define MMSYSERR_INVALHANDLE (MMSYSERR_BASE + 5)
#define MMSYSERR_NODRIVER (MMSYSERR_BASE + 6)
#define MMSYSERR_NOMEM (MMSYSERR_BASE + 7)
#define SND_SYNC 0x0000
/* SND_SYNC is 0 and has no bit to test: a call is synchronous when SND_ASYNC is absent. A
   repeating sound is SND_ASYNC | SND_LOOP, 0x0009. */
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010
#define MM_JOY1MOVE 0x3A0
#define MM_MCINOTIFY 0x3B9
#define MM_WOM_OPEN 0x3BB
#define MM_WOM_CLOSE 0x3BC
#define MM_WOM_DONE 0x3BD
#define MM_WIM_OPEN 0x3BE
#define MM_WIM_CLOSE 0x3BF
#define MM_WIM_DATA 0x3C0
#define WAVE_FORMAT_PCM 1
#define TIME_MS 0x0001
#define TIME_SAMPLES 0x0002
#define TIME_BYTES 0x0004

#ifndef RC_INVOKED
typedef UINT MMRESULT;
typedef UINT MMVERSION;
typedef HANDLE HWAVEOUT;
typedef HANDLE HWAVEIN;
typedef HANDLE HMIDIOUT;
typedef HANDLE HMIDIIN;

typedef struct waveformat_tag {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
} WAVEFORMAT;
typedef WAVEFORMAT FAR* LPWAVEFORMAT;

typedef struct pcmwaveformat_tag {
    /* First member, so the address of a PCMWAVEFORMAT also serves as an LPWAVEFORMAT. Two channels
       of 16 bits give nBlockAlign 2 * 16 / 8 = 4. */
    WAVEFORMAT wf;
    WORD wBitsPerSample;
} PCMWAVEFORMAT;
#endif

#endif
