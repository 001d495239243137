#include "find/FindHandler.h"

FindHandler &FindHandler::Program()
{
    static FindHandler handler;
    return handler;
}
