#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <concepts>

/// Names the fields of a component, asset or record that content may set and that a copy takes over.
/// The fields of an authored base class come along by themselves.
#define AUTHORED(Type, ...)                                  \
  BOOST_DESCRIBE_CLASS(Type, (), (), (), (__VA_ARGS__))      \
  template <class Except>                                    \
    requires(!std::same_as<Except, Type>)                    \
  friend Type* NearestAuthored(const Type*, const Except*) { \
    return nullptr;                                          \
  }
