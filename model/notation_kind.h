#pragma once

// The three ways a term can be written. The name alone, without the readers
// and writers of notation/, for whatever only needs to say which one.
enum class Notation { Preorder, Inorder, Postorder };
