/*
 * Passes an arriving response on to the one `VFutureManager`.
 */
#include "net/messages/SdkMessages.h"

#include "net/session/VFuture.h"

namespace Net {

void CSSCResponse::OnData() {
    VFutureManager::Instance().OnResponse(*this);
}

}  // namespace Net
