# inp.mak: builds INP.EXE with Microsoft C 6.0 and the Windows 3.1 SDK
# Usage: nmake /f inp.mak [DEBUG=1]

PROJ   = inp
CC     = cl
!IF "$(DEBUG)" == "1"
CFLAGS = /c /AS /Gsw /Od /Zi /W3 /DINP_DEBUG
LFLAGS = /NOD /NOE /CO /ALIGN:16
!ELSE
CFLAGS = /c /AS /Gsw /Ow /W3
LFLAGS = /NOD /NOE /ALIGN:16
!ENDIF
LIBS   = libw slibcew

all: $(PROJ).exe

inp.obj: inp.c inp.h
	$(CC) $(CFLAGS) inp.c

inp.res: inp.rc inp.h inp.ico
	rc -r inp.rc

$(PROJ).exe: inp.obj inp.def inp.res
	link $(LFLAGS) inp.obj, INP.EXE, inp.map, $(LIBS), inp.def
	rc inp.res INP.EXE

clean:
	-del inp.obj
	-del inp.res
	-del inp.map
	-del INP.EXE
