#include "app/RegisterTypes.h"

int main()
{
    Lanternbrook::RegisterAllTypes();
    return 0;
}
