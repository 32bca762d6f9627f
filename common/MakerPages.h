// The maker's web pages that the Help menus and the configuration center
// open, in the English or the Spanish version of the site. The one place
// that knows the site's address and its page paths.
#pragma once

#include <string>

namespace parlino {

enum class TMakerPage {
  Start,        // the home page; "What's new" opens it too
  Products,
  MailingList,  // "Register now" / "join our mailing list"
};

// The page's full address in the English (`english`) or the Spanish site.
std::string MakerPageAddress(TMakerPage page, bool english);

}  // namespace parlino
