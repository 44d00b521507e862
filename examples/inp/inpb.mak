# inpb.mak: builds INP.EXE with Borland C++ 3.1
# Usage: make -finpb.mak

.AUTODEPEND

BCROOT  = C:\BORLANDC
CC      = bcc
CFLAGS  = -c -ms -W -w -O1 -I$(BCROOT)\INCLUDE -DINP_BORLAND
TLINK   = tlink
LFLAGS  = /Twe /c /L$(BCROOT)\LIB

inp.exe: inp.obj inp.res inp.def
  $(TLINK) $(LFLAGS) c0ws inp.obj, inp, inp, import cws, inp.def
  rc -30 inp.res inp.exe

inp.obj: inp.c inp.h
  $(CC) $(CFLAGS) inp.c

inp.res: inp.rc inp.h inp.ico
  brc -r -i$(BCROOT)\INCLUDE inp.rc

clean:
  del inp.obj
  del inp.res
  del INP.EXE
