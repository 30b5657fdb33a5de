#include "passworddigest.h"
#include <crypt.h>
#include <memory>

namespace {
// yescrypt, the system's own password hashing, with its default cost.
constexpr const char* kDigestPrefix = "$y$";

CString Crypt(const CString& password, const char* setting) {
    auto data = std::make_unique<crypt_data>();
    const char* out = crypt_r(password.c_str(), setting, data.get());
    // A failed call answers "*" followed by something; never a digest.
    return out && out[0] != '*' ? CString(out) : CString();
}
}  // namespace

CString MakePasswordDigest(const CString& password) {
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn(kDigestPrefix, 0, nullptr, 0, salt, sizeof salt)) return CString();
    return Crypt(password, salt);
}

bool IsPasswordDigest(const CString& stored) { return stored.Left(3) == kDigestPrefix && stored.GetLength() > 3; }

bool PasswordMatches(const CString& entry, const CString& stored) {
    if (!IsPasswordDigest(stored)) return entry == stored;
    const CString digest = Crypt(entry, stored.c_str());
    return !digest.IsEmpty() && digest == stored;
}
