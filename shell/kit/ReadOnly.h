#pragma once
// Marks a field as shown read-only in an editor; it has no effect at run time.
namespace Kesh {

struct ReadOnly {};

}  // namespace Kesh
