/* drivinit.h: the printer driver's initialisation settings of Windows 3.0, which Windows 3.1
   keeps in print.h. */
#ifndef WIN16_DRIVINIT_H
#define WIN16_DRIVINIT_H

#include "print.h"

#endif
