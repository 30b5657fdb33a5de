// Passwords kept only in a stored form: a salted, iterated one-way digest (yescrypt through the system's
// libcrypt), shared by every program of the suite so that each reads what another stored.
#pragma once
#include "cstring.h"

// A fresh salt and the digest of the password with it; empty when the system cannot make one.
CString MakePasswordDigest(const CString& password);
bool IsPasswordDigest(const CString& stored);
// A stored value that is not in the digest form is a password stored in the clear by an older
// installation, compared as it is.
bool PasswordMatches(const CString& entry, const CString& stored);
