/*
 * Unshares the mount namespace, then marks every mount recursively private.
 */
#include "PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>

bool EnterPrivateMounts() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
