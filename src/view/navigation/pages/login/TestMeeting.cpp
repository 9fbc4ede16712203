/*
 * Picks the join address at compile time; an NDEBUG build gets an empty string.
 */
#include "view/navigation/pages/login/TestMeeting.h"

QString TestMeeting::joinUrl() {
#if defined(QV_TEST_MEETING_URL) && !defined(NDEBUG)
    return QStringLiteral(QV_TEST_MEETING_URL);
#else
    return {};
#endif
}
