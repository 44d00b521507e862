# inpowl.mak: builds INP.EXE on ObjectWindows 1.0 with Borland C++ 3.1
# Usage: make -finpowl.mak

.AUTODEPEND

BCROOT  = C:\BORLANDC
OWLROOT = $(BCROOT)\OWL
CC      = bcc
CFLAGS  = -c -ml -WS -w -O1 -DINP_OWL -I$(OWLROOT)\INCLUDE -I$(BCROOT)\INCLUDE
LFLAGS  = /Twe /c /L$(OWLROOT)\LIB /L$(BCROOT)\LIB
LIBS    = owlwl tclassl import mathwl cwl

inp.exe: inpapp.obj inpwin.obj inp.res inp.def
  tlink $(LFLAGS) c0wl inpapp.obj inpwin.obj, inp, inp, $(LIBS), inp.def
  rc -30 inp.res inp.exe

inpapp.obj: inpapp.cpp inpwin.h
  $(CC) $(CFLAGS) inpapp.cpp

inpwin.obj: inpwin.cpp inpwin.h
  $(CC) $(CFLAGS) inpwin.cpp

inp.res: inp.rc inp.h inp.ico
  brc -r -i$(OWLROOT)\INCLUDE inp.rc

clean:
  del *.obj
  del inp.res
  del INP.EXE
