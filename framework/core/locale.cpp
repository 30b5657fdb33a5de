#include "locale.h"
#include <clocale>
#include <cstdlib>

void AfxForceCLocale() {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    // Child processes and libraries that read the environment see the same.
    setenv("LC_NUMERIC", "C", 1);
}
