#include "TabellaBlocchi.h"
